#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class GameSoundPlayer;
class LevelDropArea;
class LevelLight;

/// The delivery drone: it flies the goods in its compartment away, and comes back with a reward in their place.
class FoodDeliveryDrone : public Component {
  ENGINE_TYPE(FoodDeliveryDrone);

 public:
  /// How high it rises out of sight, and how long it takes.
  static constexpr float FLIGHT_HEIGHT = 5.5f;
  static constexpr float FLIGHT_SECONDS = 1;

  Ref<LevelDropArea> MyDropArea() const { return _dropArea; }
  /// Shuts the lid and rises; what lies inside can no longer be touched.
  void TakeContent(Callback<> onComplete);
  /// Comes down again with the reward in place of the goods.
  void BringReward(const std::string& prefabGuid, Callback<> onComplete);

 private:
  void OnCreate() override;
  void PlayFlightSound();

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<LevelDropArea> _dropArea;
  Ref<LevelLight> _topDoor;
  Ref<GameSoundPlayer> _soundPlayer;

  float _originalYPosition = 0;
};

}  // namespace game
