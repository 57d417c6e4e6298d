/*
 * Shows a lamp's on or off state through its objects, light sources, sprites, skeleton and
 * particles. Taps and remote clicks end in SetState, which ignores a repeat, then refreshes the
 * look and plays the sound. Start and loading go straight to SyncState with snap set, so they make
 * no sound and skip the animated change.
 */
#include "game/behaviours/lights/level_light.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/light/light_manager.h"
#include "game/core/light/lit_spine.h"
#include "game/core/persistence/records/fixture_records.h"

namespace game {

namespace {

constexpr float kMinSteadySeconds = 1;
constexpr float kMaxSteadySeconds = 3;
constexpr float kMinDarkSeconds = 0.1f;
constexpr float kMaxDarkSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(LevelLight, LevelLightBase, _isFlicker, _particleSystem, _particleSystemActivationType, _isSpineLoop,
                   _skeletonAnimation, _spineAnimationOn, _spineAnimationOff, RemoteClick);

void LevelLight::OnStart() {
  if (LightManager::Instance && LightManager::Instance->DidInit()) return SyncState(true);
  // The first refresh waits until the light manager is initialised, since it touches the light
  // sources.
  LightManager::OnPostInitAction.Add(this, [this] { SyncState(true); });
}

void LevelLight::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) SetState(!_isOn);
}

void LevelLight::RemoteClick() {
  // Goes through the virtual OnPointerClick, so a subclass that changes what a tap does changes
  // this too. A disabled lamp ignores it.
  if (IsActiveAndEnabled()) OnPointerClick({});
}

void LevelLight::SetState(bool isOn) {
  if (_isOn == isOn) return;
  _isOn = isOn;
  SyncState(false);
  PlaySound();
}

void LevelLight::SyncState(bool snap) {
  // Stopped before anything else: a flicker left running would put the lit sprite back on a lamp
  // that has just gone out.
  _flicker.Stop();
  SyncObjectsAndSources();
  if (_skeletonAnimation) SyncSkeleton(snap);
  if (_onSprite) {
    // When SyncSprite fails, neither the flicker nor the particles are started. When it succeeds,
    // _spriteRenderer is set, which Flicker relies on.
    if (!SyncSprite()) return;
    if (_isOn && _isFlicker) _flicker = StartRoutine(Flicker());
  }
  SyncParticles();
}

void LevelLight::SyncSkeleton(bool snap) {
  const auto entry = _skeletonAnimation->SetAnimation(0, _isOn ? _spineAnimationOn : _spineAnimationOff, _isSpineLoop);
  if (snap) {
    // Without this the previous animation would still blend into the snapped pose.
    entry->SetMixDuration(0);
    entry->SetTrackTime(entry->GetDuration());
  }
  // The skeleton's counterpart to what SyncSprite does with LitSpriteRenderer: the lighting effect
  // is off while the lamp is on.
  if (const auto lit = _skeletonAnimation->GetComponent<LitSpine>()) lit->SetEnabled(!_isOn);
}

void LevelLight::SyncParticles() {
  if (!_particleSystem) return;
  switch (_particleSystemActivationType) {
    case ParticleSystemActivationType::Toggle: return _isOn ? _particleSystem->Play() : _particleSystem->Stop();
    case ParticleSystemActivationType::On:
      if (_isOn) _particleSystem->Play();
      return;
    case ParticleSystemActivationType::Off:
      if (!_isOn) _particleSystem->Play();
      return;
    // None, the initial setting, ends up here, so a lamp with a particle system needs one of the
    // other types.
    default: Log::Error("No case found for type[{}]", _particleSystemActivationType);
  }
}

Routine LevelLight::Flicker() {
  while (true) {
    // One round might be 2 s lit and 0.3 s dark. Only the sprite changes: _isOn and the light
    // sources stay on throughout. The loop has no end of its own and runs until SyncState stops
    // it.
    co_await Seconds(Random::Range(kMinSteadySeconds, kMaxSteadySeconds));
    _spriteRenderer->SetSprite(_offSprite);
    co_await Seconds(Random::Range(kMinDarkSeconds, kMaxDarkSeconds));
    _spriteRenderer->SetSprite(_onSprite);
  }
}

PersistentData LevelLight::GetPersistentData() { return PDUtils::AddData({}, LevelLightPD{_isOn}); }

void LevelLight::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelLightPD>(allData);
  if (!saved) return;
  // Written directly, because SetState would play the sound, and would skip the refresh if the
  // saved state equalled the current one.
  _isOn = saved->isOn;
  SyncState(true);
}

}  // namespace game
