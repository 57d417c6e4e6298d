/*
 * Turns the screen to a requested shape and back, and reports when the screen flips within the
 * game's own orientation. OnCreate records how the screen was at launch, which is what a return
 * restores. Each request takes the busy flag, asks the device to turn, and leaves WaitForShape to
 * watch for the result; Finish answers the caller and releases the flag. WatchDevice runs beside
 * this for as long as the component lives.
 */
#include "framework/screens/screen_orientation_manager.h"

#include "framework/app/manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {
constexpr float kLongestWaitSeconds = 3;
}

REGISTER_COMPONENT(ScreenOrientationManager, Component, _cover);

void ScreenOrientationManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  _gameScreenOrientation = _currentScreenOrientation = Orientation::GetScreen();
  _gameAutoRotation = Orientation::GetAutoRotation();
  _gameScreenType = Utils::GetScreenType();
  _gameResolution = Screen::GetSize();
  StartRoutine(WatchDevice());
}

void ScreenOrientationManager::EnterOrientation(bool portrait, const Callback<bool>& onFinish, bool keepCover) {
  // The exchange tests and takes the flag in one step. From here each path must end in Finish, or
  // all later requests would be dropped.
  if (std::exchange(_isBusy, true)) return;
  // The shape is already right, so the answer comes at once and the cover is not touched.
  if (ScreenTypeExtensionMethods::IsPortrait(Utils::GetScreenType()) == portrait) return Finish(onFinish, true);
  if (!Utils::IsEditor())
    Orientation::Request(portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft);
  _isOutOfGameOrientation = true;
  StartRoutine(WaitForShape(portrait, onFinish, keepCover));
}

void ScreenOrientationManager::ReturnToGameOrientationIfNeeded(Callback<bool> onFinish) {
  if (std::exchange(_isBusy, true)) return;
  if (!std::exchange(_isOutOfGameOrientation, false)) return Finish(onFinish, true);
  if (!Utils::IsEditor()) {
    // The launch orientation is forced first, and the saved auto-rotation settings are back in
    // place before auto-rotation takes over again.
    Orientation::Request(_gameScreenOrientation);
    Orientation::SetAutoRotation(_gameAutoRotation);
    Orientation::Request(ScreenOrientation::AutoRotation);
  }
  StartRoutine(WaitForShape(IsGamePortrait(), onFinish, false));
}

Routine ScreenOrientationManager::WaitForShape(bool portrait, Callback<bool> onFinish, bool keepCover) {
  // If the shape already fits, the loop is skipped and the cover never appears. Otherwise it waits
  // frame by frame, for about 3 seconds at most.
  for (float waited = 0; Utils::IsPortrait() != portrait && waited <= kLongestWaitSeconds; waited += Time::GetDelta()) {
    _cover->SetActive(true);
    co_await NextFrame();
  }
  const bool hasTurned = Utils::IsPortrait() == portrait;
  if (!hasTurned) Utils::SystemLogError("Error: Waiting for screen orientation for too long!");
  // A failed turn takes the cover away even from a caller that asked to keep it, so the player is
  // not left behind it.
  if (!hasTurned || !keepCover) HideCover();
  Finish(onFinish, hasTurned);
  WindowManager::instance->FitCanvasScalerToScreen();
}

void ScreenOrientationManager::Finish(const Callback<bool>& onFinish, bool hasTurned) {
  // The flag is still set during the callback, so a request made directly from it is dropped.
  onFinish(hasTurned);
  _isBusy = false;
}

bool ScreenOrientationManager::IsOfGamesKind(DeviceOrientation held) const {
  using enum DeviceOrientation;
  return IsGamePortrait() ? held == Portrait || held == PortraitUpsideDown
                          : held == LandscapeLeft || held == LandscapeRight;
}

Routine ScreenOrientationManager::WatchDevice() {
  // The screen can follow within the very frame in which the device turns, so this compares with the last one seen.
  while (true) {
    const DeviceOrientation held = Orientation::GetDevice();
    const ScreenOrientation screen = Orientation::GetScreen();
    // The cast relies on both enums giving these orientations the same values. In a portrait game,
    // a landscape page held sideways is not of the game's kind, so it raises no event and leaves
    // the stored orientation alone.
    if (IsOfGamesKind(held) && screen == static_cast<ScreenOrientation>(held) && screen != _currentScreenOrientation) {
      _currentScreenOrientation = screen;
      OnOrientationChange(held);
    }
    co_await NextFrame();
  }
}

}  // namespace mivo
