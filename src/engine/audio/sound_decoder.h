#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Decoded sound: one or two channels, interleaved.
struct Samples {
  /// More than this is refused, whatever its file's size: about twelve minutes of stereo.
  static constexpr size_t kMaxValues = 64 << 20;

  int rate = 0;
  int channels = 0;
  std::vector<int16_t> values;

  float GetSeconds() const { return values.empty() ? 0 : static_cast<float>(values.size() / channels) / rate; }
};

/// The platform's reader of WAV, Ogg and MP3. Each call throws `std::runtime_error` for what it cannot read.
class SoundDecoder {
 public:
  virtual ~SoundDecoder() = default;

  /// Reads only the file's header.
  virtual float SecondsOfFile(const std::string& path) = 0;
  virtual Samples DecodeFile(const std::string& path) = 0;
  virtual Samples Decode(std::string_view bytes) = 0;
};

}  // namespace engine
