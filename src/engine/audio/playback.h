#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace engine {

/// One run through a clip, which ends when this is destroyed.
///
/// Its position follows the game's unscaled clock. The sound device only hears of it at the end of a frame, so the
/// order in which a frame starts a sound and sets it up makes no difference.
class Playback {
 public:
  Playback(Shared<AudioClip> clip, const VoiceSettings& settings, float startSeconds = 0);
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  bool HasEnded() const { return _hasEnded; }
  float GetTime() const { return static_cast<float>(_time); }
  void SetTime(float seconds);
  void SetSettings(const VoiceSettings& settings) { _settings = settings; }

  /// Called by the frame loop.
  static void AdvanceAll();
  static void SendAllToDevice();

 private:
  void Advance(double seconds);
  void SendToDevice(AudioOutput& output);

  Shared<AudioClip> _clip;
  VoiceSettings _settings;
  double _time = 0;
  bool _hasEnded = false;
  bool _needsVoice = true;
  std::unique_ptr<Voice> _voice;
};

}  // namespace engine
