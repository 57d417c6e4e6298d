#pragma once

#include "game/game.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

/// Has characters hold the item on its object by a grip, and not by its middle.
class LevelItemInCharacterBonePositionOverride : public Component, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelItemInCharacterBonePositionOverride);

 public:
  /// Where the item's origin goes for its grip to lie on the bone, however the character is turned or sized.
  Vector2 GetLocalPositionInCharacterBone() const;
  void OnSpawnDuringGameplay() override { MoveToGripIfHeld(); }

 private:
  void OnCreate() override;
  void MoveToGripIfHeld();

  // Settings
  Ref<SceneObject> _point;
};

}  // namespace game
