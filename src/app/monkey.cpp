/*
 * Plays random gestures until a given time has passed, with a few idle frames after each. Before a
 * gesture picks a point, it usually searches the scene anew for components that handle pointers,
 * so the aim follows whatever is on screen at that moment. The choices are drawn from one seeded
 * stream, so adding, removing or reordering a draw changes everything that follows.
 */
#include "app/monkey.h"

#include "engine/input/pointer_handlers.h"

namespace app {

using namespace engine;

namespace {

constexpr float kAimedShare = 0.85f;
constexpr float kTapShare = 0.45f;
constexpr float kDragShare = 0.35f;
// The three shares add up to 0.92; the remaining 0.08 goes to drags with two fingers. A draw of
// 0.5 is a drag, and 0.85 a flick.
constexpr float kFlickShare = 0.12f;
constexpr int kFlickFrames = 5;
constexpr int kLongestWaitFrames = 20;

bool Reacts(Ref<Component> component) {
  return component->IsActiveAndEnabled() &&
         (component.Is<IPointerDownHandler>() || component.Is<IPointerClickHandler>() ||
          component.Is<IBeginDragHandler>() || component.Is<IDragHandler>());
}

// An object with several components that react is listed once for each, and so is picked more
// often.
std::vector<Vector2> FindPointsThatReact() {
  std::vector<Vector2> points;
  for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
    if (!Reacts(component)) continue;
    const auto point = FindScreenPoint(component->GetObject());
    if (point && IsOnScreen(*point)) points.push_back(*point);
  }
  return points;
}

}  // namespace

Monkey::Monkey(std::function<void()> stepFrame, uint64_t seed)
    : _stepFrame(stepFrame), _gestures(std::move(stepFrame)), _random(seed) {}

void Monkey::Play(float seconds) {
  const double end = Time::GetRealTime() + seconds;
  while (Time::GetRealTime() < end) {
    MakeGesture();
    for (int frames = _random.Range(1, kLongestWaitFrames); frames > 0; --frames) _stepFrame();
  }
}

void Monkey::MakeGesture() {
  const float choice = _random.Value();
  if (choice < kTapShare) {
    _gestures.Tap(PickPoint());
  } else if (choice < kTapShare + kDragShare) {
    // Apart from the call, because compilers differ in the order in which they evaluate arguments.
    const Vector2 from = PickPoint();
    _gestures.Drag(from, PickPoint());
  } else if (choice < kTapShare + kDragShare + kFlickShare) {
    Flick();
  } else {
    DragWithTwoFingers();
  }
}

// Lets go right after the last move, without the rest that ends a drag, so the finger is still in
// motion.
void Monkey::Flick() {
  _gestures.Press(PickPoint());
  _gestures.Move(PickPoint(), 0, kFlickFrames);
  _gestures.Release();
}

void Monkey::DragWithTwoFingers() {
  for (const int finger : {0, 1}) _gestures.Press(PickPoint(), finger);
  // The fingers glide one after the other: the second holds still until the first has arrived.
  for (const int finger : {0, 1}) _gestures.Move(PickPoint(), finger, Gestures::kGlideFrames);
  const int firstUp = _random.Range(0, 2);
  _gestures.Release(firstUp);
  _gestures.Release(1 - firstUp);
}

Vector2 Monkey::PickPoint() {
  if (_random.Value() < kAimedShare) {
    const std::vector<Vector2> points = FindPointsThatReact();
    if (!points.empty()) return points[_random.Range(0, static_cast<int>(points.size()))];
  }
  // Reached by the unaimed draws, and also when nothing on screen reacts.
  return Vector2{_random.Value(), _random.Value()} * Vector2(Screen::GetSize());
}

}  // namespace app
