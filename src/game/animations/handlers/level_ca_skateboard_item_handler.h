#pragma once

#include "game/animations/level_ca_parent_handler_base.h"

namespace engine {
class BoneFollower;
}

namespace game {

class LevelCharacter;
class LevelDragActionSkateboardItemHandler;

/// A skateboard's deck. For each trick the board's art goes onto the rider's feet; two of the tricks throw the board
/// off the ramp.
class LevelCASkateboardItemHandler : public LevelCADropAreaHandlerBase {
  ENGINE_TYPE(LevelCASkateboardItemHandler);

 public:
  static constexpr std::string_view kBoardBone = "Skateboard";
  static constexpr float kFallSeconds = 1;

  LevelCASkateboardItemHandler();

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Skateboard"; }
  std::string GetLockedAnimationName() const override { return "CA/Skateboard/Skateboard_Idle"; }

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;
  void OnAnimationEnd(ICATarget& target) override;

 private:
  Routine FallFromRampLater();
  void DestroyBoneFollower();

  // Settings
  Ref<SceneObject> _boneFollowerObject;
  Ref<SceneObject> _staticSkateboard;
  Ref<LevelDragActionSkateboardItemHandler> _skateboardHandler;

  Ref<BoneFollower> _follower;
  LevelCAConfigs _animations;
};

}  // namespace game
