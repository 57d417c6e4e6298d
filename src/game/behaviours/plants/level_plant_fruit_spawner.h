#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelDropArea;

/// A grown plant that bears one fruit, such as a pumpkin's vine.
class LevelPlantFruitSpawner : public Component {
  ENGINE_TYPE(LevelPlantFruitSpawner);

 public:
  void SpawnFruit();

 private:
  void OnCreate() override;
  void ShrinkAway();

  // Settings
  bool _tweenAwayOnPickUp = false;
  PDPrefabReference _fruitPrefab;
  /// Where the fruit lies.
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
