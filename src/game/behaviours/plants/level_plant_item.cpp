/*
 * Gives an item growth stages with a sprite for each. Growing and loading both go through
 * SetPlantIndex(), and the stage is saved on top of the item's own data.
 */
#include "game/behaviours/plants/level_plant_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/plants/level_plant_base.h"
#include "game/core/persistence/records/plant_records.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelPlantItem, LevelItem, _plantSprites, TryIncrementPlant);

void LevelPlantItem::TryIncrementPlant() {
  if (_plantSprites.empty()) return WenzoUtils::LogErrorWithInfo("_plantSprites.Length == 0", this);
  // With 3 sprites, stage 2 is the last, and further calls change nothing.
  if (!DidGrowComplete()) SetPlantIndex(_plantIndex + 1);
}

void LevelPlantItem::SetPlantIndex(int index) {
  if (!IsValidPlantStage(index, Count(_plantSprites), this)) return;
  _plantIndex = index;
  SetSprite(_plantSprites[index]);
}

PersistentData LevelPlantItem::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelPlantItemPD{_plantIndex});
}

void LevelPlantItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  // A save without this record leaves the stage as it was, though the item's own data is restored.
  if (const auto saved = PDUtils::TryGetData<LevelPlantItemPD>(allData)) SetPlantIndex(saved->plantIndex);
}

}  // namespace game
