#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

class Playback;
struct VoiceSettings;

/// Plays one clip of its own, and any number of one-shots over it. Volume, pitch and mute apply to all of them, at
/// once. Whether it is playing follows the game's clock, with or without a sound device.
/// It falls silent when it is disabled or its object is deactivated, and starts nothing until that is undone.
class AudioSource : public Component {
  ENGINE_TYPE(AudioSource);

 public:
  /// Whenever any source starts a clip or a one-shot.
  static inline StaticEvent<const AudioSource&, const AudioClip&> OnAnyPlayed;

  AudioSource();
  ~AudioSource() override;

  /// Starts the clip afresh; after `Pause`, goes on where it was.
  void Play();
  /// Never loops. It is heard at the source's volume times the scale.
  void PlayOneShot(const Shared<AudioClip>& clip, float volumeScale = 1);
  /// These two hold for the one-shots too.
  void Pause();
  void Stop();
  /// One-shots count. False while paused.
  bool IsPlaying() const;

  const Shared<AudioClip>& GetClip() const { return _clip; }
  /// Another clip ends the one that was playing.
  void SetClip(Shared<AudioClip> clip);
  /// The position in the clip, in seconds. Set while nothing plays, it is where the next `Play` starts.
  float GetTime() const;
  void SetTime(float seconds);

  float GetVolume() const { return _volume; }
  /// Kept within 0..1.
  void SetVolume(float volume);
  float GetPitch() const { return _pitch; }
  /// The speed too: at 2 a clip takes half as long.
  void SetPitch(float pitch);
  bool IsLooping() const { return _loop; }
  void SetLoop(bool loop);
  bool IsMuted() const { return _mute; }
  void SetMute(bool mute);
  void SetPlayOnActivate(bool playOnActivate) { _playOnActivate = playOnActivate; }

 private:
  struct OneShot {
    std::unique_ptr<Playback> playback;
    float volumeScale;
  };

  void OnActivate() override;
  void OnDeactivate() override;

  bool CanSound() const;
  bool IsInClip() const;
  VoiceSettings GetSettings(float volumeScale, bool loop) const;
  void ApplySettings();

  // Settings
  Shared<AudioClip> _clip;
  float _volume = 1;
  float _pitch = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnActivate = false;

  std::unique_ptr<Playback> _playback;
  std::vector<OneShot> _oneShots;
  float _startSeconds = 0;
  bool _isPaused = false;
};

}  // namespace engine
