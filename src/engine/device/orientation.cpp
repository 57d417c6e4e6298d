/*
 * Decides which way the screen should face, from the app's request, the way the device is held and
 * the rotations allowed. The setters only record state; TurnScreen combines it in the
 * PlatformEvents phase. GetScreen checks the result against the screen's real shape, so it does
 * not report a turn that has yet to happen.
 */
#include "engine/device/orientation.h"

#include "engine/core/screen.h"
#include "engine/scene/app.h"

namespace engine::Orientation {
namespace {

struct State {
  // While this is true, wanted holds a value, because Request sets both. IsPortraitForced relies
  // on that when it dereferences wanted.
  bool isFixed = false;
  /// None until something turns the screen.
  std::optional<ScreenOrientation> wanted;
  DeviceOrientation held = DeviceOrientation::Unknown;
  AutoRotation allowed;
  bool swapsScreenSize = false;
};

PerRun<State> state;

bool IsPortrait(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

bool IsScreenTall() { return Screen::GetWidth() < Screen::GetHeight(); }

bool IsAllowed(DeviceOrientation held) {
  switch (held) {
    case DeviceOrientation::Portrait: return state.allowed.portrait;
    case DeviceOrientation::PortraitUpsideDown: return state.allowed.portraitUpsideDown;
    case DeviceOrientation::LandscapeLeft: return state.allowed.landscapeLeft;
    case DeviceOrientation::LandscapeRight: return state.allowed.landscapeRight;
    // Any other position leaves the screen as it last was.
    default: return false;
  }
}

void TurnScreen() {
  // The cast needs both enumerations to give these four orientations the same numbers. IsAllowed
  // lets no other value through.
  if (!state.isFixed && IsAllowed(state.held)) state.wanted = static_cast<ScreenOrientation>(state.held);
  // Swaps only when the shape is wrong, so it does not flip back each frame: 1080 x 1920 with a
  // landscape wanted becomes 1920 x 1080, which then matches.
  if (state.swapsScreenSize && state.wanted && IsPortrait(*state.wanted) != IsScreenTall()) {
    Screen::SetSize({Screen::GetHeight(), Screen::GetWidth()});
  }
}

const PhaseStep kTurn(Phase::PlatformEvents, &TurnScreen, -1);

}  // namespace

ScreenOrientation GetScreen() {
  // Until the shape fits the wanted orientation, the answer follows the screen itself. A square
  // screen counts as landscape.
  if (state.wanted && IsPortrait(*state.wanted) == IsScreenTall()) return *state.wanted;
  return IsScreenTall() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Request(ScreenOrientation orientation) {
  state.isFixed = orientation != ScreenOrientation::AutoRotation;
  // Going back to AutoRotation keeps the last orientation until the device is held in an allowed
  // one.
  if (state.isFixed) state.wanted = orientation;
}

AutoRotation GetAutoRotation() { return state.allowed; }

void SetAutoRotation(AutoRotation allowed) { state.allowed = allowed; }

DeviceOrientation GetDevice() { return state.held; }

void SetDevice(DeviceOrientation held) { state.held = held; }

bool IsPortraitForced() { return state.isFixed && IsPortrait(*state.wanted); }

void TurnScreenWithoutWindow() { state.swapsScreenSize = true; }

}  // namespace engine::Orientation
