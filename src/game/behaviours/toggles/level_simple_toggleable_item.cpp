/*
 * Advances an item to its next sprite on a click and keeps the index of the current one in the
 * save, next to the base item's own data.
 */
#include "game/behaviours/toggles/level_simple_toggleable_item.h"

#include "engine/render/sprite.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleToggleableItem, LevelItem, _soundPlayer, _soundName, _volume, _isRandom, _sprites);

void LevelSimpleToggleableItem::OnCreate() {
  LevelItem::OnCreate();
  StartAtShownSprite(*this);
}

void LevelSimpleToggleableItem::OnPointerClickInternal(const PointerEvent& event) {
  // Checked before the base call, so a click on a moving item does nothing at all.
  if (IsMoving()) return;
  LevelItem::OnPointerClickInternal(event);
  ShowNextSprite(*this);
}

PersistentData LevelSimpleToggleableItem::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelSimpleToggleableItemPD{_currentIndex});
}

void LevelSimpleToggleableItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  // The base item is restored first. Without a record the sprite set up in OnCreate stays.
  if (const auto saved = PDUtils::TryGetData<LevelSimpleToggleableItemPD>(allData))
    RestoreSprite(*this, saved->currentIndex);
}

}  // namespace game
