#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/level/areas/level_floor_area.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// Makes a broom sweep, swinging to and fro with puffs of dust, while it is held over a floor.
class LevelBroomDragActionHandler : public LevelDragActionItemHandlerBase<LevelFloorArea> {
  ENGINE_TYPE(LevelBroomDragActionHandler);

 protected:
  void OnTargetEnter(LevelFloorArea& floor) override;
  void OnTargetExit(Ref<LevelFloorArea> floor, ExitReasonType reason) override;

 private:
  /// One stroke to the side, and then the other.
  void Sweep(bool isLeftStroke);

  // Settings
  Ref<SceneObject> _parentForAnimation;
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;

  Tween _swing;
};

}  // namespace game
