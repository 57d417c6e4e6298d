/*
 * Bakes a waffle when a button is clicked. CreateWaffle lights the button, shuts the lid and
 * starts a timer; SpawnWaffle then makes the item and, if that works, opens the lid and drops the
 * waffle on the pile. The _isWorking flag spans all of this, turning away further clicks and
 * keeping door events from starting lid animations. Init must have run before a click, as it looks
 * up the animations and builds the skin used here.
 */
#include "game/content/waffles/level_waffle_machine.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "game/behaviours/doors/level_door.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelWaffleMachine, Component, _dropArea, _door, _spawnPoint, _waffles, _spawner, _workingSoundName,
                   _buttonsSoundName, _skeletonAnimation, _idleAnimationsNames, _workingAnimationName,
                   _dynamicAnimationsNames);
REGISTER_COMPONENT(LevelWaffleMachineButton, Component, _waffleMachine, index);

namespace {

constexpr std::string_view kSkinName = "WaffleMachineSkin";
constexpr std::string_view kDefaultSkinName = "default";

// A list that is too short gives an empty name instead of a read past its end.
std::string NameAt(const std::vector<std::string>& names, size_t index) {
  return index < names.size() ? names[index] : std::string();
}

}  // namespace

void LevelWaffleMachine::OnCreate() {
  // The animation and skin setup waits for the level's post-init, while the door's callbacks are
  // hooked up at once.
  LevelManager::OnPostInitAction.Add(this, &LevelWaffleMachine::Init);
  if (!_door) return;
  _door->OnDoorChangeStateAction.Add(this, &LevelWaffleMachine::OnDoorChangeState);
  _door->CanOpenDoorAction.Set(this, &LevelWaffleMachine::OnCanOpenDoorOverrideBehaviour);
}

void LevelWaffleMachine::Init() {
  _idleOpenAnimation = _skeletonAnimation->FindAnimation(NameAt(_idleAnimationsNames, 0));
  _idleCloseAnimation = _skeletonAnimation->FindAnimation(NameAt(_idleAnimationsNames, 1));
  _workingAnimation = _skeletonAnimation->FindAnimation(_workingAnimationName);
  _openAnimation = _skeletonAnimation->FindAnimation(NameAt(_dynamicAnimationsNames, 0));
  _closeAnimation = _skeletonAnimation->FindAnimation(NameAt(_dynamicAnimationsNames, 1));
  _skeletonAnimation->SetAnimation(0, _door->IsOpen() ? _idleOpenAnimation : _idleCloseAnimation);

  // The machine wears a skin of its own, holding the default parts plus the lit button. Buttons
  // are added to and removed from this one, so the skins found on the skeleton stay unchanged.
  _skin = MakeShared<Skin>(std::string(kSkinName));
  _skeletonAnimation->SetSkin(_skin);
  if (const Shared<const Skin> defaultSkin = _skeletonAnimation->FindSkin(kDefaultSkinName)) {
    _skin->Add(*defaultSkin);
    RefreshSkeletonAnimation();
  }
  FindAllSkins();
}

// Called after each change to what _skin holds, so that the skeleton shows the new contents.
void LevelWaffleMachine::RefreshSkeletonAnimation() {
  _skeletonAnimation->SetSkin(_skin);
  _skeletonAnimation->Refresh();
}

void LevelWaffleMachine::FindAllSkins() {
  for (int button = 0; button < BUTTONS; ++button) {
    // Buttons count from 0 but the skin names from 1: button 0 looks for "Button_1__On". A skin
    // that is not found stays null, and such a button works without lighting up.
    const std::string name = fmt::format("Button_{0}__On", button + 1);
    _pressedButtonsSkins[button] = _skeletonAnimation->FindSkin(name);
    if (!_pressedButtonsSkins[button]) Log::Error("Can't find skin: [{}]", name);
  }
}

void LevelWaffleMachine::RemoveSkin(const Shared<const Skin>& skin) {
  if (!skin) return;
  _skin->Remove(*skin);
  RefreshSkeletonAnimation();
}

void LevelWaffleMachine::OnDoorChangeState(bool isOpen) {
  // During baking, CreateWaffle and SpawnWaffle choose the lid's animations themselves; reacting
  // here as well would replace what they have set.
  if (_isWorking) return;
  PlayLidAnimation(isOpen);
}

void LevelWaffleMachine::PlayLidAnimation(bool isOpening) {
  _skeletonAnimation->SetAnimation(0, isOpening ? _openAnimation : _closeAnimation);
  // Queued behind the lid's movement, so the idle pose follows once that has played.
  _skeletonAnimation->QueueAnimation(0, isOpening ? _idleOpenAnimation : _idleCloseAnimation);
}

void LevelWaffleMachine::CreateWaffle(int index) {
  if (_isWorking) return;
  // Set before the door is toggled below, so that OnDoorChangeState ignores that change.
  _isWorking = true;
  if (const Shared<const Skin> lit = GetPressedButtonSkin(index)) {
    _skin->Add(*lit);
    RefreshSkeletonAnimation();
  }
  if (_door->IsOpen()) {
    _skeletonAnimation->SetAnimation(0, _closeAnimation);
    _door->ToggleState();
  }
  // Queued, not set, so that a lid that was open is seen to close before the iron starts working.
  _skeletonAnimation->QueueAnimation(0, _workingAnimation);
  PlaySounds();
  // The index goes along with the timer because it picks both the waffle to make and the button
  // light to put out.
  Utils::SetTimer(*this, BAKING_SECONDS, [this, index] { SpawnWaffle(index); });
}

void LevelWaffleMachine::PlaySounds() const {
  // The working sound starts when the button's clip ends, or at once if there is no button sound.
  float delay = 0;
  if (!_buttonsSoundName.empty()) {
    SoundManager::instance->Play(_buttonsSoundName);
    delay = SoundManager::instance->GetSoundLength(_buttonsSoundName);
  }
  if (!_workingSoundName.empty()) SoundManager::instance->PlayDelayed(_workingSoundName, delay);
}

Shared<const Skin> LevelWaffleMachine::GetPressedButtonSkin(int index) const {
  // An index out of range gives null, which the callers take as nothing to light or put out.
  return index >= 0 && index < BUTTONS ? _pressedButtonsSkins[index] : nullptr;
}

Ref<LevelSpawn> LevelWaffleMachine::GetPrefabToSpawn(int index) const {
  if (index < 0 || index >= Count(_waffles)) return nullptr;
  return LevelSpawn::TryGetSpawn(_waffles[index]);
}

void LevelWaffleMachine::SpawnWaffle(int index) {
  const Ref<LevelSpawn> prefab = GetPrefabToSpawn(index);
  const Ref<LevelSpawn> spawn =
      prefab ? _spawner->TryInstantiate(prefab, _spawnPoint->GetPosition(), nullptr, MAX_WAFFLES, true) : nullptr;
  // A missing prefab, a spawn that was not made and a spawn without a LevelItem all end up as null
  // here and share the one failure path.
  const Ref<LevelItem> waffle = spawn ? spawn->GetComponent<LevelItem>() : nullptr;
  // A broken button must not leave the iron shut and lit for the rest of the visit.
  if (!waffle) {
    Log::Error("No waffle could be made for button [{}]", index);
    return FinishWorking(index);
  }
  NotifySpawnDuringGameplay(waffle->GetObject());

  // Called directly because _isWorking is still set, so the door's own event would not play it.
  PlayLidAnimation(true);
  // ToggleState flips the door, so it is called only on a closed one; a door already open would be
  // shut.
  if (!_door->IsOpen()) _door->ToggleState();
  WenzoUtils::PlayVanishEffect(*waffle, {.parent = waffle->GetObject()});
  // Counted before this waffle lands, which would otherwise count itself: the plate and three waffles topple.
  const bool isPileTooHigh = Count(_dropArea->GetComponentsInChildren<LevelDropArea>()) > MAX_STACK_AREAS;
  waffle->DropOnDropArea(LevelUtils::GetTopmostDropArea(*_dropArea), true);
  // The height was judged before the drop but is acted on after it, so the new waffle is already
  // in place when the items are released.
  if (isPileTooHigh) _dropArea->ReleaseItems();
  FinishWorking(index);
}

// Both ways out of SpawnWaffle end here. Until the flag is cleared, CreateWaffle turns away each
// click.
void LevelWaffleMachine::FinishWorking(int index) {
  RemoveSkin(GetPressedButtonSkin(index));
  _isWorking = false;
}

void LevelWaffleMachineButton::OnPointerClick(const PointerEvent& event) {
  // A press that turned into a drag does not count as pushing the button.
  if (!event.dragging) _waffleMachine->CreateWaffle(index);
}

}  // namespace game
