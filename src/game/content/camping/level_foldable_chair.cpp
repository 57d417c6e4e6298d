/*
 * Switches a camping chair and a mattress between folded and unfolded on a tap, and saves that one
 * flag for each. The flag changes first, SyncLook then derives the sprite and the usable areas
 * from it, and only after that are the occupants let go, a sound played and the item dropped.
 * Loading takes the short way: it sets the flag and calls SyncLook, without releasing, sound or
 * drop.
 */
#include "game/content/camping/level_foldable_chair.h"

#include "engine/render/sprite.h"
#include "framework/sound/sound_manager.h"
#include "game/content/foldables/fold_parts.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_character_rest_area_base.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelFoldableChair, LevelItem, _isFolded, _unfoldedSprite, _foldedSprite, _unfoldedAreas,
                   _foldedAreas, _restArea, _dropArea, _topDropArea, _openSoundName, _closeSoundName, _volume);
REGISTER_COMPONENT(LevelFoldableMattress, LevelItem, _isFolded, _unfoldedSprite, _foldedSprite, _dropArea,
                   _unfoldSoundName, _foldSoundName, _volume);

void LevelFoldableChair::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
}

void LevelFoldableChair::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isFolded = !_isFolded;
  SyncLook();
  // Each direction empties only the areas of the state being left: folding lets go the sitter and
  // the items of _dropArea, unfolding those of _topDropArea.
  if (_isFolded) {
    if (_restArea) _restArea->ReleaseCharacters();
    if (_dropArea) _dropArea->ReleaseItems();
  } else if (_topDropArea) {
    _topDropArea->ReleaseItems();
  }
  PlaySound();
  PerformBasicDrop();
}

void LevelFoldableChair::SyncLook() {
  SetSprite(_isFolded ? _foldedSprite : _unfoldedSprite);
  ShowOnlyWhen(_unfoldedAreas, !_isFolded);
  ShowOnlyWhen(_foldedAreas, _isFolded);
}

void LevelFoldableChair::PlaySound() {
  // The two names count as a pair: if either is empty, both directions are silent.
  if (_openSoundName.empty() || _closeSoundName.empty()) return;
  SoundManager::instance->Play(_isFolded ? _closeSoundName : _openSoundName, _volume);
}

PersistentData LevelFoldableChair::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelFoldableChairPD{_isFolded});
}

void LevelFoldableChair::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelFoldableChairPD>(allData);
  // Without a saved record the flag keeps its configured value and the look is left as it is.
  if (!saved) return;
  _isFolded = saved->isFolded;
  SyncLook();
}

void LevelFoldableMattress::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
  if (_dropArea) _dropArea->CanConsumeItemAction.Add(this, &LevelFoldableMattress::CanDropAreaConsumeItem);
}

// Can only turn a yes into a no, so a refusal made before this handler stands. Items that aren't
// characters pass through untouched.
void LevelFoldableMattress::CanDropAreaConsumeItem(LevelItem& item, bool& canConsume) const {
  if (!canConsume || !item.IsCharacter()) return;
  // The search starts at the mattress's parent and counts inactive objects too. A mattress without
  // a parent refuses nobody here.
  const Ref<SceneObject> parent = GetObject().GetParent();
  if (parent && parent->GetComponentInParent<LevelCharacter>(Include::Inactive)) canConsume = false;
}

void LevelFoldableMattress::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isFolded = !_isFolded;
  SyncLook();
  if (_isFolded && _dropArea) _dropArea->ReleaseItems();
  // Picks the sound of the state just entered. Unlike the chair's, each name is optional by
  // itself, so a mattress may sound in one direction only.
  if (const std::string& sound = _isFolded ? _foldSoundName : _unfoldSoundName; !sound.empty())
    SoundManager::instance->Play(sound, _volume);
  PerformBasicDrop();
}

void LevelFoldableMattress::SyncLook() {
  SetSprite(_isFolded ? _foldedSprite : _unfoldedSprite);
  if (_dropArea) _dropArea->SetEnabled(!_isFolded);
}

PersistentData LevelFoldableMattress::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelFoldableMattressPD{_isFolded});
}

void LevelFoldableMattress::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelFoldableMattressPD>(allData);
  if (!saved) return;
  _isFolded = saved->isFolded;
  SyncLook();
}

}  // namespace game
