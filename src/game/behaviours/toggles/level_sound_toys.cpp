/*
 * Gives small toys their reactions to taps and drags, mostly by adding a sound to what the base
 * item does. The toggleable ones override `PlaySound` and choose a name from their state, while
 * the plain items play theirs straight from the click or drag handler. Only the squid keeps state
 * of its own, which it saves beside the base records.
 */
#include "game/behaviours/toggles/level_sound_toys.h"

#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {

/// The name for the first state, or the other; nothing unless both are given.
void PlayStateSound(Ref<GameSoundPlayer> player, const std::string& first, const std::string& other, int index,
                    float volume) {
  // With just one of the two names set the toy stays silent, rather than sounding in some states
  // and not in others.
  if (first.empty() || other.empty()) return;
  // Index 0 takes `first`; 1, 2 and higher all share `other`.
  const std::string& name = index == 0 ? first : other;
  if (player) {
    player->Play(name, false, volume);
  } else {
    SoundManager::instance->Play(name, volume);
  }
}

// Joins a random number to the prefix to form the sound's name: a drawn 2 after "Popit_" plays
// "Popit_2". A sound must exist under each name that the range can give.
void PlayNumbered(std::string_view prefix, int first, int end) {
  SoundManager::instance->Play(fmt::format("{}{}", prefix, Random::Range(first, end)));
}

}  // namespace

REGISTER_COMPONENT(LevelToySquid, LevelSimpleToggleableItem);
REGISTER_COMPONENT(LevelToggleableAnimal, LevelSimpleToggleableItem, _alternativeSoundName);
REGISTER_COMPONENT(LevelToggleableMap, LevelSimpleToggleableSpineItem, _alternativeSoundName);
REGISTER_COMPONENT(LevelDustbunny, LevelItem);
REGISTER_COMPONENT(LevelPopit, LevelItem);
REGISTER_COMPONENT(LevelScissors, LevelItem);
REGISTER_COMPONENT(LevelSkateboard, LevelItem, _soundPlayer);
REGISTER_COMPONENT(LevelHandheldConsole, LevelItem, _screen);
REGISTER_COMPONENT(LevelToiletClickArea, Component, _particleSystem);

void LevelToySquid::OnPointerClickInternal(const PointerEvent& event) {
  // Flipped before the base handles the click, so that a `PlaySound` call made from there already
  // sees the new mood. From the initial true, the first tap gives the angry sound.
  _isHappy = !_isHappy;
  LevelSimpleToggleableItem::OnPointerClickInternal(event);
}

void LevelToySquid::PlaySound() {
  // Overwrites `_soundName` at each call, so a name from the settings has no effect on a squid.
  _soundName = _isHappy ? "Toy Squid Flip Happy" : "Toy Squid Flip Angry";
  LevelSimpleToggleableItem::PlaySound();
}

PersistentData LevelToySquid::GetPersistentData() {
  return PDUtils::AddData(LevelSimpleToggleableItem::GetPersistentData(), LevelToySquidPD{_isHappy});
}

void LevelToySquid::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleToggleableItem::SetPersistentData(allData, sceneObjects);
  // Without a record the squid keeps the mood it has.
  if (const auto saved = PDUtils::TryGetData<LevelToySquidPD>(allData)) _isHappy = saved->isHappy;
}

void LevelToggleableAnimal::PlaySound() {
  // Replaces the base sound entirely. The index is read at the moment of the call, so the sound
  // belongs to whatever picture is current then.
  PlayStateSound(_soundPlayer, _soundName, _alternativeSoundName, _currentIndex, _volume);
}

void LevelToggleableMap::PlaySound() {
  PlayStateSound(_soundPlayer, _soundName, _alternativeSoundName, _currentIndex, _volume);
}

void LevelDustbunny::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  PlayNumbered("Dustbunny_", 1, 4);
}

void LevelDustbunny::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  PlayNumbered("Dustbunny_", 1, 4);
}

void LevelPopit::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  PlayNumbered("Popit_", 1, 5);
}

void LevelScissors::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  SoundManager::instance->Play("Level Scissors");
}

void LevelSkateboard::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  // Sounds only through its own player, unlike the scissors, which go to the `SoundManager`.
  if (_soundPlayer) _soundPlayer->Play("Skateboard");
}

void LevelHandheldConsole::OnPointerClickInternal(const PointerEvent&) {
  // The base handler is left out on purpose of the tap: only the screen's own active flag is
  // inverted.
  if (_screen) _screen->SetActive(!_screen->IsActiveSelf());
}

void LevelToiletClickArea::OnPointerClick(const PointerEvent&) {
  if (_particleSystem) _particleSystem->Play();
}

}  // namespace game
