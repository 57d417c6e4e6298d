#pragma once

#include "game/animations/handlers/spot_handlers.h"

namespace engine {
class BoneFollower;
}

namespace game {

class LevelCharacter;
class LevelDragActionSkateboardItemHandler;

/// A skateboard's deck. For each trick the board's art goes onto the rider's feet; two of the tricks throw the board
/// off the ramp.
class LevelCASkateboardItemHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCASkateboardItemHandler);

 public:
  static constexpr std::string_view kBoardBone = "Skateboard";
  static constexpr float kFallSeconds = 1;

  LevelCASkateboardItemHandler();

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
};

}  // namespace game
