#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// What a shown page reports back.
enum class WebPageEventKind { Started, Loaded, Message, Error, HttpError, Closed };

struct WebPageEvent {
  WebPageEventKind kind;
  /// The message, or one line about the error.
  std::string text = {};
};

/// One page of the platform's web view. Its events are collected until they are taken.
class WebPage {
 public:
  virtual ~WebPage() = default;

  virtual void Load(const std::string& address) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void RunScript(const std::string& script) = 0;
  virtual void ClearCache() = 0;
  virtual std::vector<WebPageEvent> TakeEvents() = 0;
};

/// The platform's web view. A page asks for a message to reach the app with
/// `window.webkit.messageHandlers.app.postMessage(text)`.
class WebViewBackend {
 public:
  virtual ~WebViewBackend() = default;

  /// Whether a page can be shown here at all: there is a display, and what shows pages is installed.
  virtual bool IsAvailable() const = 0;
  /// None when the page cannot be shown; that is logged.
  virtual std::unique_ptr<WebPage> Open() = 0;
};

}  // namespace engine
