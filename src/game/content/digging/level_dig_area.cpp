/*
 * Saves the flag that says whether the ground can be dug. Loading sets it before calling
 * OnSetPersistentData, so subclasses read the restored value there; without a record neither
 * happens.
 */
#include "game/content/digging/level_dig_area.h"

namespace game {

REGISTER_COMPONENT(LevelDigArea, LevelConsumerAreaBase);

PersistentData LevelDigArea::GetPersistentData() { return PDUtils::AddData({}, LevelDigAreaPD{_isInteractable}); }

void LevelDigArea::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelDigAreaPD>(allData);
  if (!saved) return;
  _isInteractable = saved->isInteractable;
  OnSetPersistentData();
}

}  // namespace game
