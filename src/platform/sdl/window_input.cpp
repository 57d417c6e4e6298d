/*
 * Converts mouse and finger positions to pixels from the bottom left of the game's screen and
 * feeds them to `Input`. `SetGeometry` must have run with the current sizes first. A press counts
 * only inside the letterbox, while moves and releases are passed on from anywhere.
 */
#include "platform/sdl/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_state.h"

namespace platform {

using namespace engine;

void WindowInput::SetGeometry(Vector2Int points, Vector2Int pixels, const Letterbox& letterbox) {
  // At least 1 each way, because `FromMouse` divides by it.
  _points = Max(points, {1, 1});
  _pixels = pixels;
  _letterbox = letterbox;
}

void WindowInput::Handle(const SDL_Event& event) {
  InputState& input = Input::Feed();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.Move(kMousePointerId, _letterbox.ToScreen(FromMouse(event.motion.x, event.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(kMousePointerId, FromMouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      input.Release(kMousePointerId, _letterbox.ToScreen(FromMouse(event.button.x, event.button.y)));
      break;
    case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.x, event.wheel.y}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
      // A key held down goes back once, not again at each repeat.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.PressBack();
      break;
  }
}

void WindowInput::CancelPointers() {
  // Later moves of fingers still on the glass then find no slot and are ignored until they touch
  // anew.
  _fingers = {};
  Input::Feed().CancelPointers();
}

void WindowInput::HandleFinger(const SDL_TouchFingerEvent& event) {
  const std::optional<FingerKey> key = FingerKey(event.touchId, event.fingerId);
  auto slot = std::ranges::find(_fingers, key);
  if (slot == _fingers.end() && event.type == SDL_FINGERDOWN) {
    // A new finger takes the first free slot. If fingers 0 and 1 are down and 0 lifts, the next
    // one becomes 0 while the other stays 1. With all ten slots taken, a further finger is
    // ignored.
    slot = std::ranges::find(_fingers, std::optional<FingerKey>());
  }
  if (slot == _fingers.end()) return;

  const int pointerId = static_cast<int>(slot - _fingers.begin());
  const Vector2 windowPoint = FromFraction({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    *slot = key;
    Press(pointerId, windowPoint);
  } else if (event.type == SDL_FINGERMOTION) {
    Input::Feed().Move(pointerId, _letterbox.ToScreen(windowPoint));
  } else {
    slot->reset();
    Input::Feed().Release(pointerId, _letterbox.ToScreen(windowPoint));
  }
}

void WindowInput::Press(int pointerId, Vector2 windowPoint) {
  if (_letterbox.Contains(windowPoint)) Input::Feed().Press(pointerId, _letterbox.ToScreen(windowPoint));
}

// SDL counts fractions from the top, hence the flip. With 1000 by 500 points and 2000 by 1000
// pixels, the mouse at (250, 125) is (0.25, 0.25) and becomes (500, 750).
Vector2 WindowInput::FromFraction(Vector2 fraction) const { return Vector2(fraction.x, 1 - fraction.y) * _pixels; }

Vector2 WindowInput::FromMouse(int x, int y) const { return FromFraction(Vector2(x, y) / _points); }

}  // namespace platform
