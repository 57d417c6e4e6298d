#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// A plant that can be picked up, and grows when data calls `TryIncrementPlant`.
class LevelPlantItem : public LevelItem {
  ENGINE_TYPE(LevelPlantItem);

 public:
  bool DidGrowComplete() const { return _plantIndex + 1 == Count(_plantSprites); }
  virtual void TryIncrementPlant();
  void SetPlantIndex(int index);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  std::vector<Shared<Sprite>> _plantSprites;

  int _plantIndex = 0;
};

}  // namespace game
