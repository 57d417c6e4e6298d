#pragma once

#include "game/animations/level_ca_parent_handler_base.h"

namespace game {

class LevelCharacter;
class LevelDropArea;
class LevelSpawn;
class LevelSpawner;

/// A place in the audience. Whoever stands there claps, cheers, or tosses a coin to the stage.
class LevelCAAudienceDropAreaHandler : public LevelCADropAreaHandlerBase {
  ENGINE_TYPE(LevelCAAudienceDropAreaHandler);

 public:
  static constexpr int kMostCoins = 20;
  static constexpr float kCoinJumpSeconds = 0.3f;

  LevelCAAudienceDropAreaHandler();

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Audience"; }

  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override;

 private:
  void Donate(LevelCharacter& character);

  // Settings
  Ref<LevelSpawn> _coinPrefab;
  Ref<LevelSpawner> _levelSpawner;
  Ref<LevelDropArea> _dropArea;

  LevelCAConfigs _animations;
};

}  // namespace game
