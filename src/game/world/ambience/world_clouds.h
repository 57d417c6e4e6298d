#pragma once

#include "game/game.h"

namespace engine {
class Sprite;
}

namespace game {

class WorldCloudsSpawner;

/// Drifts across the sky, and has itself replaced at the far side.
class WorldCloud : public Component {
  ENGINE_TYPE(WorldCloud);

 public:
  /// Without a sprite it keeps its own.
  void Init(Shared<Sprite> sprite, int sortingOrder, const SceneObject& endPoint, WorldCloudsSpawner& spawner);
};

/// Where the clouds of the map or the street come from. Their number stays the same.
class WorldCloudsSpawner : public Component {
  ENGINE_TYPE(WorldCloudsSpawner);

 public:
  static constexpr int NUMBER_OF_CLOUD_TYPES = 3;

  void Init();
  void SpawnCloud();
  void OnCloudDestroy() { SpawnCloud(); }
  static int GetCloudSortingOrder();

 private:
  // Settings
  Ref<SceneObject> _endPoint;
  float _minYPosition = 0;
  float _maxYPosition = 0;
  std::vector<Ref<WorldCloud>> _initialClouds;
};

}  // namespace game
