#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/mivo.h"

namespace mivo {

/// Where the clip of each name is. The bake makes it from the recipes.
class AudioClipPaths : public DataAsset {
  ENGINE_TYPE(AudioClipPaths);

 public:
  static constexpr std::string_view kBakedPath = "MivoCore/AudioClipPaths";

  struct AudioClipPath {
    std::string name;
    std::string path;

    ENGINE_RECORD(AudioClipPath, name, path);
  };

  std::vector<AudioClipPath> paths;
};

/// One clip of a sound event.
struct AudioConfig {
  std::string audioClipId;
  float volume = 1;
  float pitch = 1;

  ENGINE_RECORD(AudioConfig, audioClipId, volume, pitch);
};

/// The variants of one sound. Each play of the event takes one.
struct AudioStepConfigCollection {
  std::vector<AudioConfig> stepConfigs;

  ENGINE_RECORD(AudioStepConfigCollection, stepConfigs);
};

/// A sound event: the sounds that are heard together.
struct AudioSimultaneousConfigCollection {
  std::vector<AudioStepConfigCollection> simultaneousConfigs;

  ENGINE_RECORD(AudioSimultaneousConfigCollection, simultaneousConfigs);
};

using Name_AudioEvent = OrderedMap<std::string, AudioSimultaneousConfigCollection>;

/// The music of a scene. Without a clip it is silence.
struct BackgroundMusicConfig {
  Shared<AudioClip> audioClip;
  float volume = 1;
  float pitch = 1;

  ENGINE_RECORD(BackgroundMusicConfig, audioClip, volume, pitch);
};

using Name_Audio = OrderedMap<std::string, BackgroundMusicConfig>;

}  // namespace mivo
