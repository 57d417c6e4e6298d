#include "framework/ui/home/home_layout.h"

#include "framework/app/loader.h"
#include "framework/screens/screen_loader.h"
#include "framework/ui/home/home_buttons_canvas.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(HomeLayout, Component, _canvasTemplate);

Routine HomeLayout::CreateCanvasWhenReady() {
  if (Utils::IsEditor() && !ScreenLoader::instance) co_await Loader::RunOnTop();
  co_await Until([] { return !ScreenLoader::instance || !ScreenLoader::instance->IsLoadingScreen(); });
  _homeButtonsCanvas = Instantiate(*_canvasTemplate);
}

void HomeLayout::SetCanvasVisible(bool visible) {
  if (_homeButtonsCanvas) _homeButtonsCanvas->SetVisible(visible);
}

void HomeLayout::HideAndDestroy() {
  if (_homeButtonsCanvas) std::exchange(_homeButtonsCanvas, {})->GetObject().Destroy();
  GetObject().Destroy();
}

void HomeLayout::ClearBottomRight() {
  _isClearBottomRightCalled = true;
  if (_homeButtonsCanvas) _homeButtonsCanvas->ClearBottomRight();
}

void HomeLayout::ClearBottomLeft() {
  _isClearBottomLeftCalled = true;
  if (_homeButtonsCanvas) _homeButtonsCanvas->ClearBottomLeft();
}

}  // namespace mivo
