#pragma once

#include "engine/video/video_decoder.h"

namespace platform {

/// Reads videos with FFmpeg's libraries. They are slow to load, so only programs that play video link this folder.
class FfmpegDecoder : public engine::VideoDecoder {
 public:
  FfmpegDecoder();

  std::unique_ptr<engine::VideoStream> Open(std::string bytes) override;
  std::unique_ptr<engine::VideoStream> OpenFile(const std::filesystem::path& file) override;
};

}  // namespace platform
