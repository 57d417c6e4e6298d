/*
 * Plays or stops a sound on a click, through PlayOrStop, which both classes share. With a player,
 * a click while it is playing stops it; without one, the sound goes to the SoundManager and cannot
 * be stopped here. The movable item also switches its particles with the sound and saves their
 * state.
 */
#include "game/behaviours/toggles/level_simple_sound_on_click_item.h"

#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {

// Names the plain BoolPD record for both saving and loading. Changing it would lose the values in
// existing saves.
constexpr std::string_view kRecordKey = "LevelSimpleSoundOnClickItem";

/// True when it started a sound, false when it stopped one.
bool PlayOrStop(Ref<GameSoundPlayer> player, const std::string& name, bool isLoop, float volume) {
  if (!player) {
    // A loop needs a player to stop it again, so without one it is refused and logged.
    if (isLoop) {
      Log::Error("No GameSoundPlayer for looped sound!");
    } else {
      SoundManager::instance->Play(name, volume);
    }
    return false;
  }
  if (player->IsPlaying()) {
    player->Stop();
    return false;
  }
  player->Play(name, isLoop, volume);
  return true;
}

}  // namespace

REGISTER_COMPONENT(LevelSimpleSoundOnClickItem, LevelItem, _isLoop, _soundPlayer, _soundName, _volume, _particleSystem);
REGISTER_COMPONENT(LevelSimpleSoundOnClickStationaryItem, LevelStationaryItem, _isLoop, _soundPlayer, _soundName,
                   _volume);

void LevelSimpleSoundOnClickItem::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  if (_soundName.empty()) return;
  const bool hasPlayer = static_cast<bool>(_soundPlayer);
  const bool started = PlayOrStop(_soundPlayer, _soundName, _isLoop, _volume);
  // Without a player the result is false even when a sound was played, so the particles are left
  // alone.
  if (hasPlayer) SetEmission(started);
}

void LevelSimpleSoundOnClickItem::SetEmission(bool isEnabled) {
  if (_particleSystem) _particleSystem->SetEmissionEnabled(isEnabled);
}

PersistentData LevelSimpleSoundOnClickItem::GetPersistentData() {
  PersistentData data = LevelItem::GetPersistentData();
  // Added to the base item's data under its own key, and only when there is a particle system.
  if (_particleSystem) PDUtils::AddData(data, BoolPD{_particleSystem->IsEmissionEnabled()}, kRecordKey);
  return data;
}

void LevelSimpleSoundOnClickItem::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  if (!_particleSystem) return;
  // Restores the particles only; no sound is started here.
  if (const auto saved = PDUtils::TryGetData<BoolPD>(allData, kRecordKey)) SetEmission(saved->value);
}

void LevelSimpleSoundOnClickStationaryItem::OnPointerClick(const PointerEvent& event) {
  // A click that comes at the end of a drag is ignored.
  if (!event.dragging) PlayOrStop(_soundPlayer, _soundName, _isLoop, _volume);
}

}  // namespace game
