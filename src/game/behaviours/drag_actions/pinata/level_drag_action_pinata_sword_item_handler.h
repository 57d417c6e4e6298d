#pragma once

#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/behaviours/drag_actions/pinata/level_pinata.h"

namespace game {

/// Points its object's up at a pinata that is near, and hits it at every touch.
class LevelDragActionPinataSwordItemHandler : public LevelDragActionItemHandlerBase<LevelPinataArea> {
  ENGINE_TYPE(LevelDragActionPinataSwordItemHandler);

 private:
  /// A pinata that broke during this drag is still among the candidates.
  bool IsValidTarget(LevelPinataArea& area) override { return area.IsActiveAndEnabled(); }
  void OnTargetEnter(LevelPinataArea& area) override;
  void OnTargetExit(Ref<LevelPinataArea> area, ExitReasonType reason) override;

  Routine LookAtPiniata(Vector2 pinataPosition);
  float GetAngleTo(Vector2 position) const;
  void TurnTo(float degrees);

  /// The space around the pinata that it is near.
  Ref<LevelPinataArea> _currentPinata;
  RoutineHandle _aim;
  Tween _turn;
};

}  // namespace game
