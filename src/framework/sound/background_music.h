#pragma once

#include "framework/sound/audio_configs.h"

namespace engine {
class AudioSource;
}

namespace mivo {

/// Plays one track behind the scenes. A scene with no track of its own, or with the same one, lets it run on.
class BackgroundMusic : public Component {
  ENGINE_TYPE(BackgroundMusic);

 public:
  static inline Ref<BackgroundMusic> instance;

  void AddAudio(const Name_Audio& audios);
  void LoadBackgroundMusic(const Scene& scene);
  void LoadBackgroundMusic(std::string_view clipName, float volume = 1, float pitch = 1);
  /// The clip that is already set changes nothing, not even the volume. No clip is silence.
  void PlayBackgroundMusicIfNeeded(const Shared<AudioClip>& audioClip, float volume = 1, float pitch = 1);
  /// The track runs on unheard.
  void SetMute(bool mute);

 private:
  void OnCreate() override;

  Ref<AudioSource> _audioSource;
  Name_Audio _bgMusics;
};

}  // namespace mivo
