#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"

namespace engine {

struct Samples;

/// A sound: sounds/PATH.wav of the content, which is not read until it is needed, or one made from bytes.
class AudioClip {
 public:
  static Shared<AudioClip> LoadAsset(std::string_view path);
  static std::vector<std::string> ListAssets(std::string_view folder);

  /// From a WAV, Ogg or MP3 file. Null, with the reason logged as a warning, when it is corrupt or too long.
  static Shared<AudioClip> Decode(std::string name, std::string_view bytes);

  AudioClip(std::string name, std::string file);
  AudioClip(std::string name, Samples samples);

  /// For a clip of the content, the last name of its path.
  const std::string& GetName() const { return _name; }
  /// In seconds. A broken file is logged once and lasts 0.
  float GetLength() const;
  /// A file is read anew each time. Null, and logged once, when it is broken.
  std::shared_ptr<const Samples> ReadSamples() const;

 private:
  void ReportBroken(const std::exception& error) const;

  std::string _name;
  std::string _file;
  std::shared_ptr<const Samples> _samples;
  mutable std::optional<float> _length;
};

}  // namespace engine
