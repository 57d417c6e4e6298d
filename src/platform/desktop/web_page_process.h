#pragma once

#include <filesystem>
#include <functional>

#include "engine/core/math.h"
#include "engine/web/web_view_backend.h"

namespace platform {

/// Where a page's window goes, in points from the display's top left corner. With a `parent` (an X11 window id) the
/// page lies over that window, without a frame of its own, and follows it as it moves or changes size; without one
/// the window system places it.
struct WebPagePlace {
  unsigned long parent = 0;
  engine::Vector2Int position;
  engine::Vector2Int size;
};

/// Shows web pages in a program of our own, so that its toolkit never runs inside the game's loop. There is one
/// program per page; it ends with its page.
class WebPageProcess : public engine::WebViewBackend {
 public:
  /// The program, and where each page's window goes when it opens.
  WebPageProcess(std::filesystem::path program, std::function<WebPagePlace()> place);

  bool IsAvailable() const override;
  std::unique_ptr<engine::WebPage> Open() override;

 private:
  std::filesystem::path _program;
  std::function<WebPagePlace()> _place;
};

}  // namespace platform
