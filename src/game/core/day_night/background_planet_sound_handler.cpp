/*
 * Plays a sound for each tap on the planet and keeps the looping ambience on the music channel in
 * step with the time of day. A change is a chain: fade out, start the other loop silently, fade
 * in. `_fade` holds the running part of it, so that a new tap or a scene load can cut it off.
 */
#include "game/core/day_night/background_planet_sound_handler.h"

#include "engine/audio/audio_source.h"
#include "framework/sound/sound_manager.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/wenzo_constants.h"

namespace game {

namespace {

constexpr int kChannel = WenzoConstants::SoundChannels::BACKGROUND_MUSIC;
constexpr float kFadeSeconds = 1;

Ref<AudioSource> FindAmbience() { return SoundManager::instance->GetAudioSources().GetOr(kChannel); }

}  // namespace

REGISTER_COMPONENT(BackgroundPlanetSoundHandler, Component, _planet, _clickSunSound, _clickMoonSound, _dayAmbientSound,
                   _nightAmbientSound);

void BackgroundPlanetSoundHandler::OnCreate() {
  if (!_planet) _planet = GetComponent<BackgroundPlanet>();
  _planet->OnClickAction.Add(this, &BackgroundPlanetSoundHandler::OnPlanetClick);
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, [this] { _fade.Cancel(); });
  // The scene's manager may read the stored time of day only after this has started.
  BackgroundPlanet::OnLoadIsDayAction.Add(this, [this] { PlayAmbience(BackgroundPlanet::IsDay(), 1); });
}

void BackgroundPlanetSoundHandler::OnStart() { PlayAmbience(BackgroundPlanet::IsDay(), 1); }

void BackgroundPlanetSoundHandler::OnTeardown() {
  // The sound manager may be gone before this one is torn down.
  if (SoundManager::instance && HasAmbience()) SoundManager::instance->Stop(kChannel);
}

void BackgroundPlanetSoundHandler::OnPlanetClick(bool toDay) {
  // On a change to day it is the moon that was tapped.
  SoundManager::instance->Play(toDay ? _clickMoonSound : _clickSunSound);
  if (!HasAmbience()) return;
  // Otherwise the fade of an earlier tap would go on beside the new one.
  _fade.Cancel();
  // With nothing playing there is nothing to fade out, and `FadeAmbience` needs a source.
  if (!FindAmbience()) return PlayAmbience(toDay, 1);
  FadeAmbience(0).OnComplete(this, [this, toDay] {
    PlayAmbience(toDay, 0);
    FadeAmbience(1);
  });
}

void BackgroundPlanetSoundHandler::PlayAmbience(bool isDay, float volume) {
  if (!HasAmbience()) return;
  SoundManager::instance->Play(isDay ? _dayAmbientSound : _nightAmbientSound,
                               {.volume = volume, .channel = kChannel, .loop = true});
}

Tween BackgroundPlanetSoundHandler::FadeAmbience(float volume) {
  const Ref<AudioSource> source = FindAmbience();
  // Starts from the present volume, so a tap in mid-fade causes no jump.
  return _fade =
             Tween::Value(this, source->GetVolume(), volume, kFadeSeconds).OnUpdate(source, &AudioSource::SetVolume);
}

}  // namespace game
