#pragma once

#include "game/behaviours/drinks/drink_dispenser_state.h"
#include "game/level/items/level_item.h"

namespace game {

/// A dispenser that can be carried about, running or not.
class LevelMoveableDrinkDispenser : public LevelItem, public DrinkDispenserState {
  ENGINE_TYPE(LevelMoveableDrinkDispenser);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
};

}  // namespace game
