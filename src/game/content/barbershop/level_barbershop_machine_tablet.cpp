/*
 * Browses the machine's hair styles on a small preview avatar: each arrow moves one shared index,
 * wrapping at both ends, and the machine dresses the preview from it. Init has to come first,
 * because the arrows and the restoring of saved data go through the machine reference that it
 * stores. Only the index is saved.
 */
#include "game/content/barbershop/level_barbershop_machine_tablet.h"

#include "framework/sound/sound_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/content/barbershop/level_barbershop_machine.h"

namespace game {

REGISTER_COMPONENT(LevelBarbershopMachineTablet, Component, _skinsManager, OnRightClickButton, OnLeftClickButton);

void LevelBarbershopMachineTablet::Init(LevelBarbershopMachine& machine) {
  _mashine = machine;
  // No saved avatar: the default of every category.
  _skinsManager->Init(-1);
  _skinsManager->SetMaskedInLevel(true, true);
  ShowHair();
}

void LevelBarbershopMachineTablet::ShowHair() { _mashine->SetHair(HairIndex, *_skinsManager, true, false); }

void LevelBarbershopMachineTablet::OnRightClickButton() {
  if (_mashine->IsInProgress) return;
  SoundManager::instance->Play("Hair_Machine_Z1B5L1_right_arrow");
  // With 5 styles, index 4 gives (4 + 1) % 5 = 0. The max keeps the divisor at 1 when there are no
  // styles, as a remainder by zero is undefined.
  HairIndex = (HairIndex + 1) % std::max(_mashine->GetHairsCout(), 1);
  ShowHair();
}

void LevelBarbershopMachineTablet::OnLeftClickButton() {
  if (_mashine->IsInProgress) return;
  SoundManager::instance->Play("Hair_Machine_Z1B5L1_left_arrow");
  HairIndex = HairIndex > 0 ? HairIndex - 1 : std::max(_mashine->GetHairsCout() - 1, 0);
  ShowHair();
}

PersistentData LevelBarbershopMachineTablet::GetPersistentData() {
  return PDUtils::AddData({}, LevelBarbershopMachineTabletPD{HairIndex});
}

void LevelBarbershopMachineTablet::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelBarbershopMachineTabletPD>(allData);
  if (!saved) return;
  // A saved 7 with only 5 styles becomes 4. The inner max keeps the upper bound from dropping to
  // -1, below the lower one, which std::clamp does not allow.
  HairIndex = std::clamp(saved->hairIndex, 0, std::max(_mashine->GetHairsCout() - 1, 0));
  ShowHair();
}

}  // namespace game
