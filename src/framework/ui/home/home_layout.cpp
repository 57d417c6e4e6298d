/*
 * Brings up the home scene's button canvas once loading is over, and passes requests to show, hide
 * or clear it on to that canvas. A routine started with the component waits for the loading screen
 * and then, for a limited time, for the library. Until the canvas exists, requests to clear a
 * corner are kept as flags, while those to show or hide it have no effect.
 */
#include "framework/ui/home/home_layout.h"

#include "features/library/data/library_data_manager.h"
#include "framework/app/loader.h"
#include "framework/screens/screen_loader.h"
#include "framework/ui/home/home_buttons_canvas.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(HomeLayout, Component, _canvasTemplate);

namespace {
/// How long the overlay waits for the library's data once the loading screen is gone.
constexpr float MAX_TIME_TO_WAIT = 3;

bool IsLibraryReady() { return LibraryDataManager::Instance && LibraryDataManager::Instance->IsReady(); }
}  // namespace

Routine HomeLayout::CreateCanvasWhenReady() {
  if (Utils::IsEditor() && !ScreenLoader::instance) co_await Loader::RunOnTop();
  co_await Until([] { return !ScreenLoader::instance || !ScreenLoader::instance->IsLoadingScreen(); });
  // Counting starts only when the loading screen is gone, so a long load does not use up the wait.
  // At 0.5 s a frame, the sixth frame gives 3.0, which is not yet over the limit, and the seventh
  // ends the wait. The canvas is then created anyway, without the data.
  float safeTimer = 0;
  while (!IsLibraryReady()) {
    co_await NextFrame();
    safeTimer += Time::GetDelta();
    if (safeTimer > MAX_TIME_TO_WAIT) {
      Utils::SystemLog("HomeLayout: safeTimer > MAX_TIME_TO_WAIT");
      break;
    }
  }
  _homeButtonsCanvas = Instantiate(*_canvasTemplate);
}

void HomeLayout::SetCanvasVisible(bool visible) {
  if (_homeButtonsCanvas) _homeButtonsCanvas->SetVisible(visible);
}

void HomeLayout::HideAndDestroy() {
  // The canvas is an object of its own and needs its own destruction. The member is emptied first,
  // so nothing that runs during it can reach the canvas through this layout.
  if (_homeButtonsCanvas) std::exchange(_homeButtonsCanvas, {})->GetObject().Destroy();
  GetObject().Destroy();
}

void HomeLayout::ClearBottomRight() {
  // The flag covers a canvas that has yet to create its buttons, the call below one that already
  // has.
  _isClearBottomRightCalled = true;
  if (_homeButtonsCanvas) _homeButtonsCanvas->ClearBottomRight();
}

void HomeLayout::ClearBottomLeft() {
  _isClearBottomLeftCalled = true;
  if (_homeButtonsCanvas) _homeButtonsCanvas->ClearBottomLeft();
}

}  // namespace mivo
