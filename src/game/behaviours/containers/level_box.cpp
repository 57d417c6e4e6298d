/*
 * Keeps a box's sprite, drop areas and dependent objects in line with one open flag. Taps, Open
 * and Close go through ToggleState, which adds sound, bounce and the release of items on top.
 * Loading and the first setup call SyncState alone and so have none of these effects.
 */
#include "game/behaviours/containers/level_box.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/records/container_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelBox, Component, _spriteRenderer, _openedSprite, _closedSprite, _dropArea, _topDropArea, _front,
                   _soundPlayer, _openedSound, _closedSound, _openedGameObjects, _closedGameObjects, _isJump);
REGISTER_COMPONENT(LevelBoxItemHandler, LevelBox);

void LevelBox::OnCreate() { LevelManager::OnPostInitAction.Add(this, &LevelBox::OnLevelPostInit); }

void LevelBox::OnLevelPostInit() {
  // A loaded state wins over the one read from the sprite below.
  if (_didLoadPersistentData) return;
  // The sprite chosen in the scene decides how the box starts.
  _isOpen = _spriteRenderer->GetSprite() == _openedSprite;
  SyncState();
}

void LevelBox::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) ToggleState(false);
}

void LevelBox::Open(bool snap) {
  // Opening an open box does nothing, so no sound is repeated.
  if (!_isOpen) ToggleState(snap);
}

void LevelBox::Close(bool snap) {
  if (_isOpen) ToggleState(snap);
}

void LevelBox::ToggleState(bool snap) {
  _isOpen = !_isOpen;
  SyncState();
  if (!snap) PlaySoundThrough(_soundPlayer, _isOpen ? _openedSound : _closedSound);
  // Opening switches the top area off, so what rests there is let go. This happens even when
  // snapping, which skips only the sound and the bounce.
  if (_isOpen && _topDropArea) _topDropArea->ReleaseItems();
  if (!snap && _isJump) _bounce.Play(GetObject());
}

void LevelBox::SyncState() {
  SetSprite(_isOpen ? _openedSprite : _closedSprite);
  _dropArea->GetObject().SetActive(_isOpen);
  _front->SetActive(_isOpen);
  // The top can hold things only while the box is closed, and a box may have no such area.
  if (_topDropArea) _topDropArea->GetObject().SetActive(!_isOpen);
  for (const Ref<SceneObject>& object : _openedGameObjects) object->SetActive(_isOpen);
  for (const Ref<SceneObject>& object : _closedGameObjects) object->SetActive(!_isOpen);
}

void LevelBox::SetSprite(Shared<Sprite> sprite) { _spriteRenderer->SetSprite(std::move(sprite)); }

PersistentData LevelBox::GetPersistentData() { return PDUtils::AddData({}, LevelBoxPD{_isOpen}); }

void LevelBox::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelBoxPD>(allData);
  if (!saved) return;
  _isOpen = saved->isOpen;
  _didLoadPersistentData = true;
  SyncState();
}

void LevelBoxItemHandler::SetSprite(Shared<Sprite> sprite) { GetComponent<LevelItem>()->SetSprite(std::move(sprite)); }

}  // namespace game
