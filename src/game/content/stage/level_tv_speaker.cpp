/*
 * Follows the toggleable sprite: its on/off event switches the particle emission and starts or
 * stops the beat of the rings.
 */
#include "game/content/stage/level_tv_speaker.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/behaviours/toggles/level_toggleable_sprite_over_time.h"
#include "game/content/stage/speaker_rings.h"

namespace game {

namespace {

constexpr float kShrinkSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(LevelTVSpeaker, Component, _toggleableSprite, _particleSystem, _circles);

void LevelTVSpeaker::OnCreate() {
  _toggleableSprite->OnToggleSetActiveAction.Add(this, &LevelTVSpeaker::OnToggleSetActive);
}

void LevelTVSpeaker::OnToggleSetActive(bool isOn) {
  ParticleSystemSetActive(isOn);
  if (isOn) return PlayCirclesTweens();
  StopCirclesTweens();
}

void LevelTVSpeaker::ParticleSystemSetActive(bool isActive) {
  // The particle system is optional; a speaker without one still beats its rings.
  if (_particleSystem) _particleSystem->SetEmissionEnabled(isActive);
}

void LevelTVSpeaker::PlayCirclesTweens() {
  // Pulse starts new tweens on each call, so a repeated start would otherwise lay a second beat
  // over the first.
  for (const Ref<SceneObject>& ring : _circles) Tween::CancelAll(ring);
  SpeakerRings::Pulse(_circles);
}

void LevelTVSpeaker::StopCirclesTweens() {
  for (const Ref<SceneObject>& ring : _circles) {
    // The beat has to go first, or it and the shrink would both drive the ring's scale.
    Tween::CancelAll(ring);
    Tween::Scale(ring, 1, kShrinkSeconds);
  }
}

}  // namespace game
