/*
 * Adds sprite toggling to an item from outside, by listening to its click event instead of
 * overriding its handler. Only the sprite index is saved here.
 */
#include "game/behaviours/toggles/level_toggleable_item_handler.h"

#include "engine/render/sprite.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelToggleableItemHandler, Component, _soundPlayer, _soundName, _volume, _isRandom, _sprites);

void LevelToggleableItemHandler::OnCreate() {
  // A `LevelItem` must sit on the same object; it is used unchecked here and on loading.
  LevelItem& item = *GetComponent<LevelItem>();
  item.OnClickAction.Add(this, [this](LevelItem& clicked, const PointerEvent&) { OnItemClick(clicked); });
  StartAtShownSprite(item);
}

void LevelToggleableItemHandler::OnItemClick(LevelItem& item) {
  // A tap while the item moves leaves the sprite as it is.
  if (!item.IsMoving()) ShowNextSprite(item);
}

PersistentData LevelToggleableItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, LevelToggleableItemHandlerPD{_currentIndex});
}

void LevelToggleableItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelToggleableItemHandlerPD>(allData);
  // Without a record, the sprite found at creation stays.
  if (saved) RestoreSprite(*GetComponent<LevelItem>(), saved->currentIndex);
}

}  // namespace game
