#pragma once

#include "game/animations/handlers/spot_handlers.h"

namespace game {

class LevelCharacter;
class LevelDropArea;
class LevelSpawn;
class LevelSpawner;

/// A place in the audience. Whoever stands there claps, cheers, or tosses a coin to the stage.
class LevelCAAudienceDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCAAudienceDropAreaHandler);

 public:
  static constexpr int kMostCoins = 20;
  static constexpr float kCoinJumpSeconds = 0.3f;

  LevelCAAudienceDropAreaHandler();

  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override;

 private:
  void Donate(LevelCharacter& character);

  // Settings
  Ref<LevelSpawn> _coinPrefab;
  Ref<LevelSpawner> _levelSpawner;
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
