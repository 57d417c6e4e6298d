#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/items/level_item.h"

namespace game {

class LevelSingleItemDropArea;

/// A box of two rockets. Each time the level is entered, an empty slot gets a new one.
class LevelFireworksBox : public LevelItem {
  ENGINE_TYPE(LevelFireworksBox);

 protected:
  void OnLevelPostInit() override;

 private:
  static void Refill(LevelSingleItemDropArea& slot, const PDPrefabReference& rocket);

  // Settings
  Ref<LevelSingleItemDropArea> _leftFireworksArea;
  Ref<LevelSingleItemDropArea> _rightFireworksArea;
  PDPrefabReference _leftFirework;
  PDPrefabReference _rightFirework;
};

}  // namespace game
