/*
 * Holds a plant's stage and sends each change of it through one check. Growing a step and loading
 * a save both end in SetPlantIndex(), which stores the index and then calls the virtual
 * SetPlantIndexInternal(), where a subclass decides what a stage does.
 */
#include "game/behaviours/plants/level_plant_base.h"

#include "engine/render/sprite_renderer.h"
#include "game/behaviours/plants/level_plant_pot.h"
#include "game/core/persistence/records/plant_records.h"
#include "game/core/persistence/records/transform_pd.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelPlantBase, Component, _spriteRenderer, _plantSprites);

bool IsValidPlantStage(int index, int stagesCount, Owner plant) {
  // With 4 stages, 0 to 3 pass, while -1 and 4 are logged and refused.
  if (index >= 0 && index < stagesCount) return true;
  WenzoUtils::LogErrorWithInfo(index < 0 ? "index < 0!" : "index too big!", plant);
  return false;
}

void LevelPlantBase::OnCreate() {
  if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
}

void LevelPlantBase::SetPlantPot(LevelPlantPot& pot) { _plantPot = pot; }

void LevelPlantBase::SetPlantIndex(int index) {
  if (!IsValidPlantStage(index, GetStagesCount(), this)) return;
  // Stored before the hook runs, so that GetPlantIndex() already gives the new stage there.
  _plantIndex = index;
  SetPlantIndexInternal(index);
}

void LevelPlantBase::SetPlantIndexInternal(int index) { _spriteRenderer->SetSprite(_plantSprites.at(index)); }

bool LevelPlantBase::TryIncrementPlant() {
  // Without stages, DidGrowComplete() would compare 1 with 0 and let the plant grow on.
  if (GetStagesCount() == 0) {
    WenzoUtils::LogErrorWithInfo("GetStagesCount() == 0", this);
    return false;
  }
  if (DidGrowComplete()) return false;
  SetPlantIndex(_plantIndex + 1);
  return true;
}

PersistentData LevelPlantBase::GetPersistentData() {
  PersistentData allData = PDUtils::AddData({}, LevelPlantBasePD{_plantIndex});
  TransformPD::AddData(allData, GetObject());
  return allData;
}

void LevelPlantBase::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  const auto saved = PDUtils::TryGetData<LevelPlantBasePD>(allData);
  // Without a stage record, the saved place is not applied either.
  if (!saved) return;
  TransformPD::SetFromData(allData, sceneObjects, GetObject());
  SetPlantIndex(saved->plantIndex);
}

}  // namespace game
