/*
 * Moves the live playbacks along by real time and then passes their state to the sound device.
 * Each one registers itself on construction; the frame loop advances the list first and sends it
 * out at the frame's end, or while paused. The clock alone decides when a sound ends, and the
 * voice just follows.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/services.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

// Not owned: the destructor must take its pointer out, or the loops below would use a dead object.
PerRun<std::vector<Playback*>> running;

const PhaseStep kAdvance(Phase::PlatformEvents, &Playback::AdvanceAll, -1);
const PhaseStep kSendAtFrameEnd(Phase::Commit, &Playback::SendAllToDevice, -1);
const PhaseStep kSendAtPause(Phase::Paused, &Playback::SendAllToDevice, -1);

}  // namespace

Playback::Playback(Shared<AudioClip> clip, const VoiceSettings& settings, float startSeconds)
    : _clip(std::move(clip)), _settings(settings) {
  SetTime(startSeconds);
  running.push_back(this);
}

Playback::~Playback() { std::erase(*running, this); }

void Playback::SetTime(float seconds) {
  _time = std::clamp(seconds, 0.0f, _clip->GetLength());
  // A jump drops the voice, and the next send asks for a new one at the new position.
  _voice.reset();
  _needsVoice = true;
}

void Playback::AdvanceAll() {
  for (Playback* playback : running) playback->Advance(Time::GetRealDelta());
  std::erase_if(*running, [](const Playback* playback) { return playback->HasEnded(); });
}

void Playback::SendAllToDevice() {
  auto* output = Services::Find<AudioOutput>();
  // _needsVoice stays set here, so a device found later starts the sound at the position it has
  // reached by then.
  if (!output) return;
  for (Playback* playback : running) playback->SendToDevice(*output);
}

void Playback::Advance(double seconds) {
  if (_settings.isPaused) return;
  const double length = _clip->GetLength();
  _time += seconds * _settings.pitch;
  if (_time < length) return;
  // A clip of length 0, such as a broken file, ends even when looping, since fmod by 0 gives no
  // number.
  if (_settings.loop && length > 0) {
    // The overshoot is kept: in a clip of 2 seconds, 1.9 plus 0.3 goes on at 0.2.
    _time = std::fmod(_time, length);
    return;
  }
  _time = 0;
  _hasEnded = true;
  // Must come before the reset, which would cut off the tail.
  if (_voice) _voice->RingOut();
  _voice.reset();
}

void Playback::SendToDevice(AudioOutput& output) {
  // Asked once per start or jump; after a null answer the sound runs on unheard.
  if (std::exchange(_needsVoice, false)) _voice = output.NewVoice(_clip, GetTime());
  if (!_voice) return;
  VoiceSettings heard = _settings;
  heard.isPaused = heard.isPaused || App::IsPaused();
  _voice->Apply(heard);
}

}  // namespace engine
