/*
 * Pitches and folds a tent on a tap, and masks the characters inside it. The tent holds the folded
 * flag, from which the sprite, objects and areas are shown; its two area classes mask a character
 * as its drop begins and unmask it when it leaves. Folding has to empty the sleep area and the
 * inside area, because both belong to the pitched state. Loading restores only the flag and the
 * look.
 */
#include "game/content/camping/level_foldable_tent.h"

#include "engine/render/sprite.h"
#include "framework/sound/sound_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/content/foldables/fold_parts.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelTentDropArea, LevelCharactersAllowedDropArea);
REGISTER_COMPONENT(LevelTentSleepArea, LevelSleepArea);
REGISTER_COMPONENT(LevelFoldableTent, LevelItem, _unfoldedSprite, _foldedSprite, _unfoldedObjects, _foldedObjects,
                   _unfoldedAreas, _foldedAreas, _tentSleepArea, _insideDropArea, _topDropArea, _soundName, _volume);

void LevelTentDropArea::SetCharacterMasked(LevelCharacter& character, bool isMasked) {
  character.GetMyAvatarSpineSkinsManager().SetMaskedInLevel(isMasked, true);
}

void LevelTentDropArea::OnItemBeginDrop(LevelItem& item) {
  LevelCharactersAllowedDropArea::OnItemBeginDrop(item);
  // Items that aren't characters go in without masking.
  if (const auto character = Ref<LevelItem>(item).As<LevelCharacter>()) SetCharacterMasked(*character, true);
}

void LevelTentDropArea::OnItemPickUp(LevelItem& item) {
  LevelCharactersAllowedDropArea::OnItemPickUp(item);
  if (const auto character = Ref<LevelItem>(item).As<LevelCharacter>()) SetCharacterMasked(*character, false);
}

void LevelTentDropArea::ReleaseItemsWhere(const ItemPredicate& predicate) {
  // The list is taken before the loop, since unparenting an item changes the area's children.
  const std::vector<Ref<LevelItem>> items = GetImmediateChildrenItems();
  // The area may already be disabled when this is called, so its former state is put back rather
  // than simply switched on.
  const bool wasEnabled = IsEnabled();
  // While disabled, the area can't take back the items that PerformBasicDrop lets fall from inside
  // it.
  SetEnabled(false);
  for (const Ref<LevelItem>& item : items) {
    // An empty predicate releases everything. With three items and a predicate that accepts one,
    // the other two keep their parent and their mask.
    if (!item || (predicate && !predicate(*item))) continue;
    if (const auto character = item.As<LevelCharacter>()) SetCharacterMasked(*character, false);
    item->DisposeSortingTransformIfExists(true);
    item->GetObject().SetParent(nullptr);
    item->PerformBasicDrop();
  }
  SetEnabled(wasEnabled);
}

void LevelTentSleepArea::SetCharacterMasked(bool isMasked) {
  if (_currentCharacter) _currentCharacter->GetMyAvatarSpineSkinsManager().SetMaskedInLevel(isMasked, false);
}

void LevelTentSleepArea::BackSkinsSetTransparent(bool isTransparent) {
  if (!_currentCharacter) return;
  AvatarSpineSkinsManager& skins = _currentCharacter->GetMyAvatarSpineSkinsManager();
  skins.SkinSetTransparent(CategoryType::Back_A, isTransparent);
  skins.SkinSetTransparent(CategoryType::Back_B, isTransparent);
}

// Restores the sleeper's look if it is still recorded. If a pick-up has already cleared the
// reference, both calls do nothing.
void LevelTentSleepArea::OnTentFolded() {
  SetCharacterMasked(false);
  BackSkinsSetTransparent(false);
  _currentCharacter = nullptr;
}

void LevelTentSleepArea::OnCharacterBeginDrop(LevelCharacter& character) {
  // Recorded first, because the masking and the hiding of the back skins both work on
  // _currentCharacter.
  _currentCharacter = character;
  LevelSleepArea::OnCharacterBeginDrop(character);
  SetCharacterMasked(true);
  BackSkinsSetTransparent(true);
}

void LevelTentSleepArea::OnCharacterPickUp(LevelCharacter& character) {
  // With no sleeper recorded, the base isn't told of the pick-up either.
  if (!_currentCharacter) return;
  LevelSleepArea::OnCharacterPickUp(*_currentCharacter);
  SetCharacterMasked(false);
  BackSkinsSetTransparent(false);
  // Cleared last, as the two calls above still need it.
  _currentCharacter = nullptr;
  (void)character;
}

void LevelFoldableTent::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
}

void LevelFoldableTent::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  // A tap on a moving tent still reaches the base class, but doesn't fold or unfold it.
  if (IsMoving()) return;
  _isFolded = !_isFolded;
  ShowSprite();
  SetFoldedState();
  if (_isFolded) {
    if (_tentSleepArea) {
      // Release comes before OnTentFolded, which forgets the sleeper.
      _tentSleepArea->ReleaseCharacters();
      _tentSleepArea->OnTentFolded();
    }
    if (_insideDropArea) _insideDropArea->ReleaseItems();
  } else if (_topDropArea) {
    _topDropArea->ReleaseItems();
  }
  PlaySound();
  PerformBasicDrop();
}

void LevelFoldableTent::ShowSprite() { SetSprite(_isFolded ? _foldedSprite : _unfoldedSprite); }

void LevelFoldableTent::SetFoldedState() {
  ShowOnlyWhen(_unfoldedObjects, !_isFolded);
  ShowOnlyWhen(_unfoldedAreas, !_isFolded);
  ShowOnlyWhen(_foldedObjects, _isFolded);
  ShowOnlyWhen(_foldedAreas, _isFolded);
}

void LevelFoldableTent::PlaySound() {
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName, _volume);
}

PersistentData LevelFoldableTent::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelFoldableTentPD{_isFolded});
}

void LevelFoldableTent::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelFoldableTentPD>(allData);
  if (!saved) return;
  _isFolded = saved->isFolded;
  ShowSprite();
  SetFoldedState();
}

}  // namespace game
