/*
 * Passes calls on to a page of the platform's web view, and carries the page's events back to
 * callbacks once a frame. Pages collect their events until DeliverAll, run in the platform events
 * phase, has each view take them. The shared list tells which views still exist, and both delivery
 * loops ask it again because a callback can destroy a view.
 */
#include "engine/web/web_view.h"

#include <algorithm>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/services.h"
#include "engine/scene/app.h"
#include "engine/web/web_view_backend.h"

namespace engine {

namespace {

PerRun<std::vector<WebView*>> views;

void DeliverAll() {
  // A callback may destroy its own view, or make another.
  const std::vector<WebView*> snapshot = *views;
  for (WebView* view : snapshot) {
    // Only the pointers are compared, so one left in the copy by a destroyed view is not followed.
    if (std::ranges::count(*views, view) > 0) view->DeliverEvents();
  }
}

const PhaseStep kDeliver(Phase::PlatformEvents, &DeliverAll);

}  // namespace

bool WebView::IsAvailable() {
  const auto* backend = Services::Find<WebViewBackend>();
  return backend && backend->IsAvailable();
}

std::unique_ptr<WebView> WebView::Create(Callbacks callbacks) {
  auto* backend = Services::Find<WebViewBackend>();
  // Null covers three cases: no backend, one that cannot show pages here, and a page that failed
  // to open.
  if (!backend || !backend->IsAvailable()) return nullptr;
  std::unique_ptr<WebPage> page = backend->Open();
  if (!page) return nullptr;
  return std::make_unique<WebView>(std::move(page), std::move(callbacks));
}

WebView::WebView(std::unique_ptr<WebPage> page, Callbacks callbacks)
    : _page(std::move(page)), _callbacks(std::move(callbacks)) {
  views.push_back(this);
}

// Leaving the list is what makes a delivery in progress stop.
WebView::~WebView() { std::erase(*views, this); }

void WebView::Load(const std::string& address) { _page->Load(address); }

void WebView::Show() {
  _isVisible = true;
  _page->SetVisible(true);
}

void WebView::Hide() {
  _isVisible = false;
  _page->SetVisible(false);
}

void WebView::RunScript(const std::string& script) { _page->RunScript(script); }

void WebView::ClearCache() { _page->ClearCache(); }

void WebView::DeliverEvents() {
  // The events taken belong to this loop and not to the view, so they outlast a view that a
  // callback destroys.
  for (const WebPageEvent& event : _page->TakeEvents()) {
    // A callback can end this view; what is left goes with it.
    const bool alive = std::ranges::count(*views, this) > 0;
    if (!alive) return;
    // Messages and the two kinds of error carry their text along; the others are bare signals.
    switch (event.kind) {
      case WebPageEventKind::Started: _callbacks.onStarted(); break;
      case WebPageEventKind::Loaded: _callbacks.onLoaded(); break;
      case WebPageEventKind::Message: _callbacks.onMessage(event.text); break;
      case WebPageEventKind::Error: _callbacks.onError(event.text); break;
      case WebPageEventKind::HttpError: _callbacks.onHttpError(event.text); break;
      case WebPageEventKind::Closed: _callbacks.onClosed(); break;
    }
  }
}

}  // namespace engine
