#pragma once

#include <string>

#include "engine/video/video_decoder.h"

namespace testing_support {

inline constexpr int kToneRate = 8000;
inline constexpr int16_t kToneLevel = 16000;

/// A WAV file of a 250 Hz square wave.
std::string MakeWav(float seconds);

/// A "file" for the fixture's video decoder: ten pictures a second, whose red is their number.
std::string MakeTestVideo(float seconds);

/// Stands in for FFmpeg, which would slow the start of every test program. Besides the files of `MakeTestVideo` it
/// plays the content's own films (YUV4MPEG2) with their pictures, and anything else as one second of numbered
/// pictures; a file that begins with "broken" is refused.
class TestVideoDecoder : public engine::VideoDecoder {
 public:
  std::unique_ptr<engine::VideoStream> Open(std::string bytes) override;
};

}  // namespace testing_support
