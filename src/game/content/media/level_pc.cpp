/*
 * Keeps a computer's tower and its monitor in step, whichever of them is tapped. The tower tells
 * the monitor its new state, and the monitor tells the tower whether a picture is showing; neither
 * of these calls answers back, so they cannot loop. Both refuse taps while the tower is switching.
 * Each saves and restores its own state without calling the other.
 */
#include "game/content/media/level_pc.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utils/timers.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {
// IntPD is a general record, so the monitor's entry goes under this key. Saving and loading must
// use the same one.
constexpr std::string_view kMonitorRecordKey = "LevelPCMonitor";
}

REGISTER_COMPONENT(LevelPC, LevelStationaryItem, _onSprite, _offSprite, _soundPlayer, _pcMonitor, _particleSystems);
REGISTER_COMPONENT(LevelPCMonitor, LevelStationaryItem, _screenImage, _pc, _pictures);

void LevelPC::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_isInteractable) return;
  _isOn = !_isOn;
  OnClick();
  if (_pcMonitor) _pcMonitor->OnPCClick(_isOn);
}

void LevelPC::OnPCMonitorClick(bool isOn) {
  if (_isOn == isOn) return;
  _isOn = isOn;
  OnClick();
}

// Expects _isOn to hold the new state already. Starting shows the sprite and plays the sound at
// once, then waits out the sound before the loop and sparkles begin. Shutting down stops the loop
// first and leaves the sprite and sound to the next frame, so that the stop does not cut off the
// shutdown sound on the same player.
void LevelPC::OnClick() {
  _isInteractable = false;
  if (_isOn) {
    SyncState();
    const float startSeconds = PlayOnOffSound();
    mivo::Utils::SetTimer(*this, startSeconds, [this] {
      ToggleAudioLoop();
      _isInteractable = true;
    });
    return;
  }
  ToggleAudioLoop();
  mivo::Utils::ExecuteNextFrame(*this, [this] {
    SyncState();
    PlayOnOffSound();
    _isInteractable = true;
  });
}

float LevelPC::PlayOnOffSound() { return _soundPlayer->Play(_isOn ? "Computer On" : "Computer Off"); }

void LevelPC::ToggleAudioLoop() {
  if (_isOn) {
    _soundPlayer->Play("Girls Room Loop", true);
  } else {
    _soundPlayer->Stop();
  }
  ParticleSystemsSetActive();
}

void LevelPC::ParticleSystemsSetActive() {
  for (const Ref<ParticleSystem>& particles : _particleSystems) {
    if (particles) particles->SetEmissionEnabled(_isOn);
  }
}

void LevelPC::SyncState() {
  if (_spriteRenderer) _spriteRenderer->SetSprite(_isOn ? _onSprite : _offSprite);
}

PersistentData LevelPC::GetPersistentData() { return PDUtils::AddData({}, LevelPCPD{_isOn}); }

void LevelPC::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelPCPD>(allData);
  if (!saved) return;
  // Silent: its tune starts with the next switch-on.
  _isOn = saved->isOn;
  SyncState();
  ParticleSystemsSetActive();
}

void LevelPCMonitor::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_pc || !_pc->IsInteractable()) return;
  ++_pictureIndex;
  // With three pictures the index runs -1, 0, 1, 2 and back to -1. The tower starts on the step to
  // 0 and shuts down on the step to -1; the steps between leave it alone because its state is
  // unchanged.
  if (_pictureIndex >= std::ssize(_pictures)) _pictureIndex = kBlank;
  SyncState();
  _pc->OnPCMonitorClick(_pictureIndex != kBlank);
}

void LevelPCMonitor::OnPCClick(bool isOn) {
  _pictureIndex = isOn ? 0 : kBlank;
  SyncState();
}

void LevelPCMonitor::SyncState() {
  // A picture that is not there, as from an older save, leaves the screen blank.
  const bool isShown = _pictureIndex >= 0 && _pictureIndex < std::ssize(_pictures);
  _screenImage->SetSprite(isShown ? _pictures[_pictureIndex] : nullptr);
}

PersistentData LevelPCMonitor::GetPersistentData() {
  return PDUtils::AddData({}, IntPD{_pictureIndex}, kMonitorRecordKey);
}

void LevelPCMonitor::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<IntPD>(allData, kMonitorRecordKey);
  if (!saved) return;
  _pictureIndex = saved->value;
  SyncState();
}

}  // namespace game
