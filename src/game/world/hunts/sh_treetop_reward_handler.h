#pragma once

#include "game/game.h"

namespace game {

class LevelDropArea;
class LevelItem;

/// The door in the tree that opens for a won game, and lets its reward slide out onto the reward spot.
class SHTreetopRewardHandler : public Component {
  ENGINE_TYPE(SHTreetopRewardHandler);

 public:
  static constexpr float DOOR_OPEN_Y = 3.48f;
  static constexpr float DOOR_CLOSED_Y = 1.85f;
  static constexpr float DOOR_SECONDS = 0.5f;
  /// The reward waits this long in the doorway before it slides out.
  static constexpr float REWARD_WAIT_SECONDS = 0.25f;
  static constexpr float REWARD_SLIDE_SECONDS = 0.5f;
  static constexpr int REWARD_SORTING_ORDER = 3;
  /// Between the hollow and the door, until the door is open.
  static constexpr int BEHIND_DOOR_SORTING_ORDER = -12;

  void SpawnReward(const std::string& prefabGuid);

 private:
  void OnCreate() override;
  /// A reward still on its way out is saved where it is going, as its way out is not.
  void PlaceRewardOnItsSpot();

  // Settings
  Ref<SceneObject> _treeDoor;
  Ref<LevelDropArea> _dropArea;
  Ref<SceneObject> _outcomeSpawnPoint;

  Ref<LevelItem> _comingReward;
};

}  // namespace game
