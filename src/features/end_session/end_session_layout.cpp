/*
 * Instantiates the end-of-session canvas at scene start, if the setting allows it, and passes
 * visibility, clearing and destruction on to it. The canvas may be absent for the layout's whole
 * life, so calls to it are guarded.
 */
#include "features/end_session/end_session_layout.h"

#include "cloud/analytics/analytics_manager.h"
#include "features/end_session/end_session_canvas.h"

namespace mivo {

REGISTER_COMPONENT(EndSessionLayout, Component, _canvasTemplate, _onlyAfterGamePlay, Show, Hide);

void EndSessionLayout::OnStart() {
  const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance;
  if (_onlyAfterGamePlay && (!analytics || analytics->PreviousSceneName != SceneName::GamePlay)) return;
  MyEndSessionCanvas = Instantiate(*_canvasTemplate);
}

void EndSessionLayout::OnTeardown() {
  if (Instance == this) Instance = nullptr;
}

void EndSessionLayout::SetCanvasVisible(bool visible) {
  if (MyEndSessionCanvas) MyEndSessionCanvas->SetVisible(visible);
}

void EndSessionLayout::HideAndDestroy() {
  // The reference is emptied before the canvas is destroyed, so later calls here find no canvas.
  if (MyEndSessionCanvas) std::exchange(MyEndSessionCanvas, {})->GetObject().Destroy();
  GetObject().Destroy();
}

void EndSessionLayout::ClearBottomLeft() {
  IsClearBottomLeftCalled = true;
  if (MyEndSessionCanvas) MyEndSessionCanvas->ClearBottomLeft();
}

}  // namespace mivo
