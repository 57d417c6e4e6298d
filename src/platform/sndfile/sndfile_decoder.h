/*
 * Declares a decoder for sounds on disk and in memory, which throws `std::runtime_error` for those
 * it cannot use.
 */
#pragma once

#include "engine/audio/sound_decoder.h"

namespace platform {

/// Reads sounds with libsndfile.
class SndfileDecoder : public engine::SoundDecoder {
 public:
  float SecondsOfFile(const std::string& path) override;
  engine::Samples DecodeFile(const std::string& path) override;
  engine::Samples Decode(std::string_view bytes) override;
};

}  // namespace platform
