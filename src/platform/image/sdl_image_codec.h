#pragma once

#include <thread>

#include "engine/render/image.h"

namespace platform {

/// Reads PNG and JPEG and writes PNG. Every run needs it: `Services::Provide<ImageCodec, SdlImageCodec>()`.
class SdlImageCodec : public engine::ImageCodec {
 public:
  engine::Image Decode(std::string_view bytes) override;
  std::string EncodePng(const engine::Image& image) override;

 private:
  /// Other threads give back what SDL keeps for them when they end.
  std::thread::id _creator = std::this_thread::get_id();
};

}  // namespace platform
