/*
 * Turns gestures into input events, each followed by at least one frame so that the game can
 * respond. The map of fingers that are down links the calls: a press adds a finger, moves update
 * its position, and a release sends the last position and removes it.
 */
#include "app/gestures.h"

#include "app/play_error.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/scene/app.h"

namespace app {

using namespace engine;

namespace {

constexpr int kRestFrames = 24;

// Each event goes through here, so a pause in the middle of a gesture makes its next event throw.
InputState& Feed() {
  if (App::IsPaused()) throw PlayError("the app is paused");
  return Input::Feed();
}

}  // namespace

void Gestures::Tap(const Target& target, int finger) {
  Press(target, finger);
  Release(finger);
}

void Gestures::Drag(const Target& from, const Target& to, int finger) {
  // Located before the press, because the press runs a frame in which things may move.
  const Vector2 end = to.Locate();
  Press(from, finger);
  Move(end, finger, kGlideFrames);
  Step(kRestFrames);
  Release(finger);
}

void Gestures::Press(const Target& target, int finger) {
  if (_fingersDown.contains(finger)) throw PlayError(fmt::format("finger {} is already down", finger));
  const Vector2 point = target.Locate();
  // Fed before the finger is recorded, so a press refused by a pause leaves no finger marked as
  // down.
  Feed().Press(finger, point);
  _fingersDown[finger] = point;
  Step();
}

void Gestures::Move(const Target& target, int finger, int frames) {
  const Vector2 start = PositionOf(finger);
  const Vector2 end = target.Locate();
  for (int frame = 1; frame <= frames; ++frame) {
    // The last frame takes the end itself, free of rounding. Of 18 frames, the ninth is halfway; a
    // single frame jumps straight there.
    PositionOf(finger) = frame == frames ? end : Lerp(start, end, static_cast<float>(frame) / frames);
    Feed().Move(finger, PositionOf(finger));
    Step();
  }
}

void Gestures::Release(int finger) {
  Feed().Release(finger, PositionOf(finger));
  _fingersDown.erase(finger);
  Step();
}

void Gestures::Back() {
  Feed().PressBack();
  Step();
}

void Gestures::Wheel(int notches) {
  Feed().TurnWheel({0, static_cast<float>(notches)});
  Step();
}

void Gestures::Step(int frames) {
  for (int i = 0; i < frames; ++i) _stepFrame();
}

Vector2& Gestures::PositionOf(int finger) {
  const auto found = _fingersDown.find(finger);
  if (found == _fingersDown.end()) throw PlayError(fmt::format("finger {} is not down", finger));
  return found->second;
}

}  // namespace app
