#pragma once

#include <filesystem>

#include "engine/web/web_view_backend.h"

namespace platform {

/// Shows web pages in a program of our own, so that its toolkit never runs inside the game's loop. There is one
/// program per page; it ends with its page.
class WebPageProcess : public engine::WebViewBackend {
 public:
  /// The program, and the size of its window in pixels.
  WebPageProcess(std::filesystem::path program, int width, int height);

  bool IsAvailable() const override;
  std::unique_ptr<engine::WebPage> Open() override;

 private:
  std::filesystem::path _program;
  int _width;
  int _height;
};

}  // namespace platform
