#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class AvatarSpineSkinsManager;
class LevelBarbershopMachine;

struct LevelBarbershopMachineTabletPD {
  int hairIndex = 0;

  ENGINE_RECORD(LevelBarbershopMachineTabletPD, hairIndex);
};

/// The barbershop machine's tablet, whose little avatar shows the style that the machine will give. Its arrows browse.
class LevelBarbershopMachineTablet : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelBarbershopMachineTablet);

 public:
  int HairIndex = 0;

  void Init(LevelBarbershopMachine& machine);
  void OnRightClickButton();
  void OnLeftClickButton();
  AvatarSpineSkinsManager& GetPreview() const { return *_skinsManager; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void ShowHair();

  // Settings
  Ref<AvatarSpineSkinsManager> _skinsManager;

  Ref<LevelBarbershopMachine> _mashine;
};

}  // namespace game
