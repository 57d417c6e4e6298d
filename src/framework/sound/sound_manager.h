#pragma once

#include "framework/sound/audio_configs.h"

namespace engine {
class AudioSource;
}

namespace mivo {

namespace Constants {
/// The channel of the framework's overlays, which is still heard while they mute the game.
inline constexpr int EXCLUDE_SOUND_CHANNEL = std::numeric_limits<int>::max();
}  // namespace Constants

/// How a clip is played: `Play("Birds", {.channel = 1001, .loop = true})`.
struct SoundOptions {
  float volume = 1;
  float pitch = 1;
  int channel = 0;
  bool loop = false;
  /// Replaces the channel's clip, as a loop does, instead of sounding over it.
  bool forceNormalPlay = false;
};

/// How a sound event is played. An override counts when it is above zero.
struct SoundEventOptions {
  int channel = 0;
  float overrideVolume = 0;
  float overridePitch = 0;
  /// Jumps among the variants instead of walking them in order.
  bool randomSteps = false;
};

/// Plays clips by name on numbered channels. A clip's name is that of its recipe, and it always plays to its end,
/// also across a change of scene.
class SoundManager : public Component {
  ENGINE_TYPE(SoundManager);

 public:
  static inline Ref<SoundManager> instance;

  void Play(std::string_view clipName, float volume = 1, float pitch = 1) { Play(clipName, {volume, pitch}); }
  void Play(std::string_view clipName, const SoundOptions& options);
  void PlayDelayed(std::string clipName, float delay, const SoundOptions& options = {});

  void AddAudioEvents(const Name_AudioEvent& audioEvents);
  /// Gives the variants that were played.
  std::vector<AudioConfig> PlayEvent(const std::string& eventName, const SoundEventOptions& options = {});
  /// Plays one of the event's simultaneous sounds.
  std::optional<AudioConfig> PlayConfingEvent(const std::string& eventName, int configIndex,
                                              const SoundEventOptions& options = {});

  Shared<AudioClip> GetAudioClip(std::string_view clipName, bool logErrorIfNotFound = true) const;
  /// In seconds; 0 without a clip.
  float GetSoundLength(std::string_view clipName) const;

  bool IsPlaying(int channel = 0) const;
  void Stop(int channel = 0);
  /// For the channels that were played on so far.
  void SetMute(bool mute, const std::vector<int>& excludeChannels = {});
  const OrderedMap<int, Ref<AudioSource>>& GetAudioSources() const { return _audioSources; }
  void RemoveNotPlayingAudioSources();

 private:
  void OnCreate() override;
  void ReadClipPaths();
  AudioSource& GetOrAddSource(int channel);
  const AudioSimultaneousConfigCollection* FindEvent(const std::string& eventName) const;

  OrderedMap<int, Ref<AudioSource>> _audioSources;
  std::map<std::string, std::string, std::less<>> _audioClipsPaths;
  Name_AudioEvent _soundsEvents;
  /// The variant to play next, by event and simultaneous sound.
  std::map<std::pair<std::string, int>, int> _soundEventIndexes;
};

namespace Utils {
/// The music and all channels but these.
void SetGameSoundMute(bool mute, const std::vector<int>& excludeChannels = {});
}  // namespace Utils

}  // namespace mivo
