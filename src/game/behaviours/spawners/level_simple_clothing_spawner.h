#pragma once

#include "game/behaviours/spawners/level_simple_spawner_base.h"

namespace game {

/// Hands out one piece of clothing.
class LevelSimpleClothingSpawner : public LevelSimpleSpawnerBase {
  ENGINE_TYPE(LevelSimpleClothingSpawner);

 protected:
  Ref<LevelSpawn> GetPrefabToSpawn() override;
  void OnSpawn(LevelSpawn& spawn) override;

 private:
  // Settings
  std::string _skinName;
};

}  // namespace game
