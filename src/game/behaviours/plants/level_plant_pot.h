#pragma once

#include "game/behaviours/plants/level_plant_interfaces.h"
#include "game/level/areas/level_consumer_area_base.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

class LevelPlantBase;
class LevelSpawn;
class LevelSpawner;

/// Holds one plant at its plant point, from the seed until what grew of it is gone.
class LevelPlantPot : public Component, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelPlantPot);

 public:
  SceneObject& GetPlantPoint() const { return *_plantPoint; }
  Ref<ILevelPlant> GetCurrentPlantItem() const { return _currentPlantItem; }

  /// Does nothing unless the pot is empty.
  void TryPutSeed(Ref<LevelPlantBase> prefab);
  /// Makes a plant's grown form, with its fruit if it has one.
  Ref<LevelSpawn> SpawnFromPot(LevelSpawn& prefab);

  void OnSpawnDuringGameplay() override;

 private:
  void OnCreate() override;
  void FindPlant();
  void SpawnPlantItem(Ref<LevelPlantBase> prefab);

  // Settings
  /// The object's own, unless it is set.
  Ref<LevelSpawner> _spawner;
  /// Needs a `PDSceneObject`, or what grows there is not saved on it.
  Ref<SceneObject> _plantPoint;

  Ref<ILevelPlant> _currentPlantItem;
};

/// Where a can is held to water the plant of the pot that owns this area.
class LevelWateringArea : public LevelConsumerAreaBase, public ILevelPlantWateringTarget {
  ENGINE_TYPE(LevelWateringArea);

 public:
  Ref<ILevelPlant> GetPlant() override;
};

}  // namespace game
