#pragma once

#include "game/behaviours/plants/level_plant_base.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// A seedling in a pot. One step after its last sprite, its grown form takes its place.
class LevelPlant : public LevelPlantBase {
  ENGINE_TYPE(LevelPlant);

 protected:
  int GetStagesCount() const override { return Count(_plantSprites) + 1; }
  void SetPlantIndexInternal(int index) override;

 private:
  Ref<Component> SpawnGrownForm(PDPrefab& prefab);

  // Settings
  PDPrefabReference _fruitPrefab;
};

}  // namespace game
