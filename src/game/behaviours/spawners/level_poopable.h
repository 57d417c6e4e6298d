#pragma once

#include "game/behaviours/food/level_simple_eatable_item.h"

namespace game {

class LevelSpawn;
class LevelSpawner;

/// What a `LevelPoopable` leaves behind.
class LevelPoop : public LevelSimpleEatableItem {
  ENGINE_TYPE(LevelPoop);
};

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
