/*
 * Turns a component's settings into one main playback and a list of one-shots. Play and
 * PlayOneShot create the playbacks; the setters for volume, pitch, loop and mute store their value
 * and push it to those already running through ApplySettings. One pause flag serves them all, and
 * Stop, which deactivation also calls, destroys them.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/playback.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// At zero a sound would never end.
constexpr float kMinPitch = 0.01f;

}  // namespace

REGISTER_COMPONENT(AudioSource, Component, _clip, _volume, _pitch, _loop, _mute, _playOnActivate, Play, Pause, Stop);

// Constructor and destructor are defined here because the unique_ptr members need Playback to be a
// complete type.
AudioSource::AudioSource() = default;

AudioSource::~AudioSource() = default;

void AudioSource::OnActivate() {
  if (_playOnActivate) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

void AudioSource::Play() {
  if (!CanSound()) return;
  // The pause is lifted in any case, but only a clip that is still under way is resumed; if just
  // one-shots were paused, the clip starts afresh.
  const bool resumes = std::exchange(_isPaused, false) && IsInClip();
  // Comes before the return so that paused one-shots go on too.
  ApplySettings();
  if (resumes || !_clip) return;
  // The start position is used up: after SetTime(3) on a silent source, the first Play begins at 3
  // and the next at 0.
  _playback = std::make_unique<Playback>(_clip, GetSettings(1, _loop), std::exchange(_startSeconds, 0));
  OnAnyPlayed(*this, *_clip);
}

void AudioSource::PlayOneShot(const Shared<AudioClip>& clip, float volumeScale) {
  if (!clip || !CanSound()) return;
  // Ended one-shots stay listed until the next one starts or Stop is called, so IsPlaying has to
  // ask each whether it has ended.
  std::erase_if(_oneShots, [](const OneShot& shot) { return shot.playback->HasEnded(); });
  _oneShots.push_back({std::make_unique<Playback>(clip, GetSettings(volumeScale, false)), volumeScale});
  OnAnyPlayed(*this, *clip);
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  _isPaused = true;
  ApplySettings();
}

void AudioSource::Stop() {
  _playback.reset();
  _oneShots.clear();
  _startSeconds = 0;
  _isPaused = false;
}

bool AudioSource::IsPlaying() const {
  const auto isRunning = [](const OneShot& shot) { return !shot.playback->HasEnded(); };
  return !_isPaused && (IsInClip() || std::any_of(_oneShots.begin(), _oneShots.end(), isRunning));
}

void AudioSource::SetClip(Shared<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip == _clip) return;
  _clip = std::move(clip);
  _playback.reset();
  _startSeconds = 0;
}

float AudioSource::GetTime() const { return IsInClip() ? _playback->GetTime() : _startSeconds; }

void AudioSource::SetTime(float seconds) {
  if (IsInClip()) {
    _playback->SetTime(seconds);
  } else {
    _startSeconds = seconds;
  }
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = pitch;
  ApplySettings();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  ApplySettings();
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  ApplySettings();
}

// Not IsActiveAndEnabled: a neighbour may play from its own OnActivate, which can come before ours.
bool AudioSource::CanSound() const { return IsEnabled() && GetObject().IsActiveInHierarchy(); }

bool AudioSource::IsInClip() const { return _playback && !_playback->HasEnded(); }

VoiceSettings AudioSource::GetSettings(float volumeScale, bool loop) const {
  // A volume of 0.5 with a scale of 3 gives 1.5, which is cut to 1.
  return {.gain = _mute ? 0 : std::clamp(_volume * volumeScale, 0.0f, 1.0f),
          .pitch = std::max(kMinPitch, _pitch),
          .loop = loop,
          .isPaused = _isPaused};
}

void AudioSource::ApplySettings() {
  if (_playback) _playback->SetSettings(GetSettings(1, _loop));
  for (const OneShot& shot : _oneShots) shot.playback->SetSettings(GetSettings(shot.volumeScale, false));
}

}  // namespace engine
