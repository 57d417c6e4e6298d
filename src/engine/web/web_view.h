#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

class WebPage;

/// A page of the web shown over the game, full size and hidden until it is shown. Its callbacks arrive on the main
/// thread, at the start of a frame, and are dropped with their owners; the page closes when this is destroyed.
class WebView {
 public:
  struct Callbacks {
    Callback<const std::string&> onMessage = {};
    Callback<const std::string&> onError = {};
    Callback<const std::string&> onHttpError = {};
    Callback<> onLoaded = {};
    Callback<> onStarted = {};
    /// The page went away by itself: its window was closed, or what showed it ended.
    Callback<> onClosed = {};
  };

  /// Whether this device can show a page at all.
  static bool IsAvailable();
  /// None where no page can be shown.
  static std::unique_ptr<WebView> Create(Callbacks callbacks);

  WebView(std::unique_ptr<WebPage> page, Callbacks callbacks);
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;
  ~WebView();

  void Load(const std::string& address);
  void Show();
  void Hide();
  bool IsVisible() const { return _isVisible; }
  void RunScript(const std::string& script);
  void ClearCache();

  /// Hands the page's events to the callbacks. The frame loop does it for every web view.
  void DeliverEvents();

 private:
  std::unique_ptr<WebPage> _page;
  Callbacks _callbacks;
  bool _isVisible = false;
};

}  // namespace engine
