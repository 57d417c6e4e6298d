#pragma once

#include "game/behaviours/plants/level_plant_interfaces.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// A tree or a bush that grows a fruit at a free point with each step of watering. Its shape is where it is watered.
class LevelFruitTree : public LevelConsumerAreaBase,
                       public ILevelPlant,
                       public ILevelPlantWateringTarget,
                       public IHasPersistentData {
  ENGINE_TYPE(LevelFruitTree);

 public:
  Ref<ILevelPlant> GetPlant() override { return this; }
  bool DidGrowComplete() const override;
  bool TryIncrementPlant() override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  virtual Ref<PDPrefab> GetFruitPrefab(int pointIndex);

 private:
  // Settings
  PDPrefabReference _fruitPrefab;
  /// Where the fruits hang. Each needs a `PDSceneObject`.
  std::vector<Ref<SceneObject>> _spawnPoints;
};

/// Bears a fruit of its own at each point, or any of them at random.
class LevelMultipleFruitTree : public LevelFruitTree {
  ENGINE_TYPE(LevelMultipleFruitTree);

 protected:
  Ref<PDPrefab> GetFruitPrefab(int pointIndex) override;

 private:
  // Settings
  bool _isRandomFruit = false;
  std::vector<PDPrefabReference> _fruitPrefabs;
};

}  // namespace game
