#pragma once

#include "game/behaviours/drinks/drink_dispenser_state.h"
#include "game/core/interaction/interactable_item.h"

namespace game {

/// A water tap or a juice machine, which a tap of the finger opens and shuts.
class LevelDrinkDispenser : public InteractableItem,
                            public DrinkDispenserState,
                            public IPointerClickHandler,
                            public IHasPersistentData {
  ENGINE_TYPE(LevelDrinkDispenser);

 public:
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap&) override { RestoreState(allData); }

 private:
  // Settings
  std::string _onSound;
  std::string _offSound;
};

}  // namespace game
