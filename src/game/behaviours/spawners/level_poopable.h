#pragma once

#include "game/game.h"

namespace game {

class LevelSpawn;
class LevelSpawner;

/// Lets an animal leave droppings, when data calls `TryPoop`.
class LevelPoopable : public Component {
  ENGINE_TYPE(LevelPoopable);

 public:
  bool TryPoop();

 private:
  void OnCreate() override;

  // Settings
  Ref<LevelSpawn> _poopPrefab;
  Ref<SceneObject> _poopSpawnPoint;
  /// The object's own, unless it is set.
  Ref<LevelSpawner> _spawner;
};

}  // namespace game
