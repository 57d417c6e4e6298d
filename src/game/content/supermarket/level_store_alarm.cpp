/*
 * Reacts to items carried into and out of a drag area. The base class swaps two groups of objects
 * and plays a sound after a short delay; the alarm narrows the entry to characters with something
 * in hand and notes in isAlarmOn that it rings. When a character is dropped, the drop area asks
 * the alarm through its override, and a ringing alarm plays the scared animation.
 */
#include "game/content/supermarket/level_store_alarm.h"

#include "framework/sound/sound_manager.h"
#include "game/core/utils/activation.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelActionOnItemEnter, Component, _dragActionArea, _onEnterGameObjects, _onExitGameObjects,
                   _soundName);
REGISTER_COMPONENT(LevelStoreAlarm, LevelActionOnItemEnter, _alarmArea);

namespace {

constexpr float kSoundDelay = 0.3f;

}  // namespace

void LevelActionOnItemEnter::OnCreate() {
  // The lambdas make virtual calls, so an override in a subclass gets these events without
  // subscribing itself.
  _dragActionArea->OnItemEnterAction.Add(this, [this](LevelItem& item) { OnItemEnter(item); });
  _dragActionArea->OnItemExitAction.Add(
      this, [this](LevelItem& item, LevelDragActionArea::ExitReasonType reason) { OnItemExit(item, reason); });
}

void LevelActionOnItemEnter::OnItemEnter(LevelItem& /*item*/) {
  // An item that enters within 0.3 s of another starts the delay afresh, so two sounds don't pile
  // up.
  CancelPendingSound();
  SetAllActive(_onEnterGameObjects, true);
  SetAllActive(_onExitGameObjects, false);
  _bleepTweenID = Tween::After(this, kSoundDelay, [this] {
    if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
    _bleepTweenID = {};
  });
}

void LevelActionOnItemEnter::OnItemExit(LevelItem& /*item*/, LevelDragActionArea::ExitReasonType /*reason*/) {
  SetAllActive(_onEnterGameObjects, false);
  SetAllActive(_onExitGameObjects, true);
}

void LevelStoreAlarm::OnCreate() {
  _alarmArea->OverrideCharacterEndDropAnimationAction.Set(this, &LevelStoreAlarm::OnCharacterEndDropAnimation);
  LevelActionOnItemEnter::OnCreate();
}

bool LevelStoreAlarm::IsCharHoldingItem(LevelCharacter& character) {
  const LevelCharacterInteractionHandler& hands = character.GetInteractionHandler();
  return hands.TryGetHandItem(CharacterHandType::LeftHand) || hands.TryGetHandItem(CharacterHandType::RightHand);
}

void LevelStoreAlarm::OnItemEnter(LevelItem& item) {
  // Comes before the check, so even someone with empty hands silences a bleep still waiting.
  CancelPendingSound();
  const Ref<LevelCharacter> character = item.GetComponent<LevelCharacter>();
  if (!character || !IsCharHoldingItem(*character)) return;
  LevelActionOnItemEnter::OnItemEnter(item);
  isAlarmOn = true;
}

void LevelStoreAlarm::OnItemExit(LevelItem& item, LevelDragActionArea::ExitReasonType reason) {
  // A character let go inside the gate keeps it ringing until it lands.
  if (reason == LevelDragActionArea::ExitReasonType::EndDrag) return;
  isAlarmOn = false;
  LevelActionOnItemEnter::OnItemExit(item, reason);
}

bool LevelStoreAlarm::OnCharacterEndDropAnimation(LevelItem& item) {
  if (!isAlarmOn) return false;
  if (const Ref<LevelCharacter> character = item.GetComponent<LevelCharacter>()) {
    character->GetAnimator().PlayAnimationAndReturnToProperIdle("CA/Security_Gate/Scared_Looking_Around");
    // The EndDrag exit left the flag set for this moment; clearing it here gives one scare for one
    // ring.
    isAlarmOn = false;
  }
  return true;
}

}  // namespace game
