#include "game/content/digging/level_dig_treasure_chest_area.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/containers/level_box_item.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelDigTreasureChestArea, LevelDigArea, _vanishEffectHelper, _xStages);

void LevelDigTreasureChestArea::OnCreate() {
  LevelDigArea::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelDigTreasureChestArea::OnLevelPostInit);
}

void LevelDigTreasureChestArea::OnLevelPostInit() {
  if (const Ref<SceneObject> parent = GetObject().GetParent())
    _treasureChest = parent->GetComponentInChildren<LevelBoxItem>();
  if (!_isInteractable) {
    // Dug to the end before: the chest stays in the open, or it would be lost under the mound.
    ShowStage(Count(_xStages) - 1);
    if (_treasureChest) FreeChest();
    return;
  }
  if (!_treasureChest) return;
  _treasureChest->SetEnabled(false);
  _treasureChest->GetObject().SetActive(false);
}

void LevelDigTreasureChestArea::OnSetPersistentData() {
  if (!_isInteractable) _xStagesCounter = std::max(Count(_xStages) - 1, 0);
}

void LevelDigTreasureChestArea::OnShovelDig() {
  const int stage = _xStagesCounter++;
  if (stage == 0 && _treasureChest) _treasureChest->GetObject().SetActive(true);
  // Tested on the first dig too, so that a spot of two stages opens.
  if (Count(_xStages) == stage + 2) FreeChest();
  ShowStage(_xStagesCounter);
  if (_vanishEffectHelper) WenzoUtils::PlayVanishEffect(*_vanishEffectHelper, {.numberOfParticles = 50});
}

void LevelDigTreasureChestArea::FreeChest() {
  _isInteractable = false;
  if (_treasureChest) _treasureChest->SetEnabled(true);
}

void LevelDigTreasureChestArea::ShowStage(int stage) {
  for (int index = 0; index < Count(_xStages); ++index) _xStages[index]->SetActive(index == stage);
}

}  // namespace game
