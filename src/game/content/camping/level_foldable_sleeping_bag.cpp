/*
 * Rolls a sleeping bag up and out on a tap, and hides part of the character sleeping in it. The
 * bag owns the folded flag and enables its sleep area only while unrolled; the area remembers the
 * character last dropped in it and masks that one. Two things change together on drop and pick-up:
 * the character's own masked state and the scale of the mask object.
 */
#include "game/content/camping/level_foldable_sleeping_bag.h"

#include "engine/render/sprite.h"
#include "framework/sound/sound_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
constexpr float kMaskSeconds = 0.1f;
}

REGISTER_COMPONENT(LevelSleepingBagSleepArea, LevelSleepArea, _mask, _finalScale);
REGISTER_COMPONENT(LevelFoldableSleepingBag, LevelItem, _unfoldedSprite, _foldedSprite, _front, _sleepingBagSleepArea,
                   _soundName, _volume);

void LevelSleepingBagSleepArea::OnCreate() {
  LevelSleepArea::OnCreate();
  // The scale set up in the scene is the uncovered one, to which AnimateMask returns on pick-up.
  if (_mask) _initialScale = _mask->GetLocalScale();
}

void LevelSleepingBagSleepArea::OnCharacterEndDrop(LevelCharacter& character) {
  // Must precede SetCharacterMasked, which acts on this reference and does nothing while it is
  // null.
  _currentlyHeldCharacter = character;
  LevelSleepArea::OnCharacterEndDrop(character);
  SetCharacterMasked(true);
  AnimateMask(true);
}

void LevelSleepingBagSleepArea::OnCharacterPickUp(LevelCharacter& character) {
  LevelSleepArea::OnCharacterPickUp(character);
  SetCharacterMasked(false);
  AnimateMask(false);
}

void LevelSleepingBagSleepArea::SetCharacterMasked(bool isMasked) {
  if (_currentlyHeldCharacter) _currentlyHeldCharacter->GetMyAvatarSpineSkinsManager().SetMaskedInLevel(isMasked, true);
}

void LevelSleepingBagSleepArea::AnimateMask(bool isOn) {
  if (!_mask) return;
  // Until the level has finished initialising, isOn is ignored: the mask jumps to its final scale
  // if the first place has exactly one child, and otherwise stays unchanged.
  if (!LevelManager::IsManagerPostInit()) {
    // A sleeper restored into the bag is covered at once.
    const auto& places = GetPlaces();
    if (!places.empty() && places.front() && places.front()->GetChildCount() == 1) _mask->SetLocalScale(_finalScale);
    return;
  }
  // A pick-up within the 0.1 seconds of covering would otherwise leave the old tween scaling the
  // mask up again after its reset.
  _maskTween.Cancel();
  // Only covering is animated; uncovering is immediate.
  if (isOn) {
    _maskTween = Tween::Scale(_mask, _finalScale, kMaskSeconds);
  } else {
    _mask->SetLocalScale(_initialScale);
  }
}

void LevelFoldableSleepingBag::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
}

void LevelFoldableSleepingBag::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  _isFolded = !_isFolded;
  SyncState();
  // SyncState has already disabled the area by now. The mask is then taken off the last character
  // dropped here, if there is one.
  if (_isFolded && _sleepingBagSleepArea) {
    _sleepingBagSleepArea->ReleaseCharacters();
    _sleepingBagSleepArea->SetCharacterMasked(false);
  }
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName, _volume);
  PerformBasicDrop();
}

void LevelFoldableSleepingBag::SyncState() {
  SetSprite(_isFolded ? _foldedSprite : _unfoldedSprite);
  if (_front) _front->SetActive(!_isFolded);
  if (_sleepingBagSleepArea) _sleepingBagSleepArea->SetEnabled(!_isFolded);
}

PersistentData LevelFoldableSleepingBag::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelFoldableSleepingBagPD{_isFolded});
}

void LevelFoldableSleepingBag::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelFoldableSleepingBagPD>(allData);
  if (!saved) return;
  _isFolded = saved->isFolded;
  SyncState();
}

}  // namespace game
