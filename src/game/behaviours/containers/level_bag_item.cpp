/*
 * Lets an item open and close as a bag on top of what items do already. A tap flips the state and
 * plays its sound, while loading applies the state through the same SetOpen in silence.
 */
#include "game/behaviours/containers/level_bag_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/container_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/level/areas/drop/level_container_area.h"

namespace game {

REGISTER_COMPONENT(LevelBagItem, LevelItem, _isOpen, _openedSprite, _closedSprite, _containerArea, _front, _soundPlayer,
                   _openSoundName, _closeSoundName);

void LevelBagItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  SetOpen(!_isOpen);
  PlaySoundThrough(_soundPlayer, _isOpen ? _openSoundName : _closeSoundName);
}

void LevelBagItem::SetOpen(bool isOpen) {
  _isOpen = isOpen;
  // A renderer of another kind keeps its picture, but the contents and the front still switch.
  if (const auto renderer = _renderer.As<SpriteRenderer>()) renderer->SetSprite(isOpen ? _openedSprite : _closedSprite);
  _containerArea->GetObject().SetActive(isOpen);
  _front->SetActive(isOpen);
}

PersistentData LevelBagItem::GetPersistentData() {
  // Added to the item's own records, which must be kept for the base class to restore.
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelBagItemPD{_isOpen});
}

void LevelBagItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  // Follows the base call, so the item is restored before its contents are shown or hidden.
  if (const auto saved = PDUtils::TryGetData<LevelBagItemPD>(allData)) SetOpen(saved->isOpen);
}

}  // namespace game
