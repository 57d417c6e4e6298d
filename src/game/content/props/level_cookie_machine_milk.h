#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LevelDrinkDispenserLiquid;

struct LevelCookieMachineMilkPD {
  bool isOn = false;
  ENGINE_RECORD(LevelCookieMachineMilkPD, isOn);
};

/// The milk tap of a cookie machine: a tap starts or stops the milk, which fills the cups beneath while it pours.
class LevelCookieMachineMilk : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelCookieMachineMilk);

 public:
  bool IsOn() const { return _isOn; }
  void OnPointerClick(const PointerEvent& event) override;
  void SyncState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<LevelDrinkDispenserLiquid> _drinkDispenserLiquid;
  Ref<ParticleSystem> _particleSystem;
  bool _isOn = false;
};

}  // namespace game
