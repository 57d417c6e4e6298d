#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class LevelDrinkDispenser;

/// A second effect that follows a dispenser a little late, as the splash in a sink does.
class LevelDrinkDispenserListener : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelDrinkDispenserListener);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnSyncState(bool isOn);
  Routine Operate();

  // Settings
  Ref<LevelDrinkDispenser> _drinkDispenser;
  Ref<ParticleSystem> _particleSystem;
  float _delay = 0;

  bool _isOn = false;
  RoutineHandle _operation;
};

}  // namespace game
