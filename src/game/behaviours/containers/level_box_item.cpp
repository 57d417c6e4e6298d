/*
 * Keeps one open flag and derives the look and the areas from it. A tap, a loaded save or the
 * sprite found at level start sets the flag, and SyncState then pushes it to the sprite, the
 * container area, the front and the lid's drop area. Whatever changes the flag has to call
 * SyncState afterwards, or the scene no longer agrees with it.
 */
#include "game/behaviours/containers/level_box_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/container_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/level/areas/drop/level_container_area.h"

namespace game {

REGISTER_COMPONENT(LevelBoxItem, LevelItem, _isOpen, _openedSprite, _closedSprite, _containerArea, _topDropArea, _front,
                   _soundPlayer, _openedSound, _closedSound);

void LevelBoxItem::OnLevelPostInit() {
  LevelItem::OnLevelPostInit();
  const auto renderer = _renderer.As<SpriteRenderer>();
  // Loaded data wins over the sprite. Without it, a sprite other than the opened one counts as
  // closed.
  if (DidLoadPersistentData() || !renderer) return;
  _isOpen = renderer->GetSprite() == _openedSprite;
  SyncState();
}

void LevelBoxItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isOpen = !_isOpen;
  SyncState();
  if (!_openedSound.empty() && !_closedSound.empty())
    PlaySoundThrough(_soundPlayer, _isOpen ? _openedSound : _closedSound);
  // Comes after SyncState, so the lid's area is already inactive when it lets its items go.
  if (_isOpen && _topDropArea) _topDropArea->ReleaseItems();
  _bounce.Play(GetObject());
}

void LevelBoxItem::SyncState() {
  if (_renderer.Is<SpriteRenderer>()) SetSprite(_isOpen ? _openedSprite : _closedSprite);
  _containerArea->GetObject().SetActive(_isOpen);
  _front->SetActive(_isOpen);
  if (_topDropArea) _topDropArea->GetObject().SetActive(!_isOpen);
}

PersistentData LevelBoxItem::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelBoxItemPD{_isOpen});
}

void LevelBoxItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelBoxItemPD>(allData);
  // A save without this record leaves the flag and the scene as they are.
  if (!saved) return;
  _isOpen = saved->isOpen;
  SyncState();
}

}  // namespace game
