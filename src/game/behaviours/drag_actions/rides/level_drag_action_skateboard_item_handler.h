#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/level/areas/special/level_ramp.h"

namespace game {

class LevelDropArea;

/// Keeps a dragged board on the ramp under it. Let go there, it rolls until it runs off an end.
class LevelDragActionSkateboardItemHandler : public LevelDragActionItemHandlerBase<LevelRamp> {
  ENGINE_TYPE(LevelDragActionSkateboardItemHandler);

 public:
  static constexpr float RAMP_ENTERING_DURATION = 0.1f;
  static constexpr float RAMP_EXITING_DURATION = 0.2f;
  static constexpr float MAX_ANGLE_TO_ENABLE_DROP_AREA = 10;

  /// Ends the ride, and drops the board where it is.
  void FallFromRamp();

 private:
  void OnCreate() override;
  void OnBeginDrag() override;
  bool IsStrictInteractionTest() const override { return false; }
  void OnTargetEnter(LevelRamp& ramp) override;
  void OnTargetExit(Ref<LevelRamp> ramp, ExitReasonType reason) override;

  void OnLevelPostInit();
  void OnItemDropOnSkateboard(LevelItem& item);
  void OnChangeDirectionOfSlide(bool isRTL);

  Routine UpdateTransformByRampSlope();
  Routine Slide();
  void PlaceOnRamp(Vector2 position, float angle);
  void StopRiding();
  void ExitFromRamp();

  // Settings
  Ref<SceneObject> _skateboardSprite;
  Ref<LevelDropArea> _skateboardDropArea;

  Ref<LevelRamp> _currentRamp;
  /// Where the dragged board is held, once it has arrived on the ramp.
  std::optional<Vector2> _closestPosition;
  RoutineHandle _ride;
  Tween _move;
  Tween _turn;
};

}  // namespace game
