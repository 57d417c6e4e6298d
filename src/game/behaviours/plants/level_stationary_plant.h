#pragma once

#include "game/behaviours/plants/level_plant_base.h"
#include "game/core/persistence/records/plant_records.h"

namespace game {

/// A plant that stays in its place. It loses a stage at the first visit of each new day.
class LevelStationaryPlant : public LevelPlantBase {
  ENGINE_TYPE(LevelStationaryPlant);

 public:
  float PlayIncrementSound() override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void SetPlantIndexInternal(int index) override;

 private:
  // Settings
  /// One for each step.
  std::vector<std::string> _incrementSounds;

  /// Also set by restoring a stage, so that it wilts only once a day.
  bool _didWaterToday = false;
};

}  // namespace game
