#include "engine/ui/layout/layout.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// A round can resize what other layouts lie in, which then need one more. Layouts that chase each other's size
/// would never settle, and go on in the next frame.
constexpr int kMaxRounds = 8;

struct Queue {
  std::vector<Ref<SceneObject>> waiting;
  std::vector<Ref<SceneObject>> running;
  bool isFlushing = false;
};
PerRun<Queue> queue;

template <class T, class Visit>
void ForEachLive(const SceneObject& object, Visit visit) {
  // By index, as a visit may add a missing rectangle.
  for (size_t i = 0; i < object.ViewComponents().size(); ++i) {
    Component& component = *object.ViewComponents()[i];
    if (!component.IsActiveAndEnabled()) continue;
    if (T* match = dynamic_cast<T*>(&component)) visit(*match);
  }
}

bool HasController(const SceneObject& object) {
  bool found = false;
  ForEachLive<ILayoutController>(object, [&](const ILayoutController&) { found = true; });
  return found;
}

bool PlacesChildren(const SceneObject& object) {
  bool found = false;
  ForEachLive<ILayoutController>(object, [&](const ILayoutController& each) { found |= each.PlacesChildren(); });
  return found;
}

void Arrange(SceneObject& object, UiAxis axis) {
  for (const bool placesChildren : {false, true}) {
    ForEachLive<ILayoutController>(object, [&](ILayoutController& controller) {
      if (controller.PlacesChildren() == placesChildren) controller.Arrange(axis);
    });
  }
  if (!PlacesChildren(object)) return;
  for (int i = 0; i < object.GetChildCount(); ++i) Arrange(object.GetChild(i), axis);
}

/// One member of a `LayoutSize`, as the elements of an object bid for it.
struct Bid {
  void Offer(float offered, int offeredPriority) {
    if (offered < 0 || offeredPriority < priority) return;
    value = offeredPriority > priority ? offered : std::max(value, offered);
    priority = offeredPriority;
  }

  float value = 0;
  int priority = std::numeric_limits<int>::min();
};

const PhaseStep kStep(Phase::Layout, &Layout::Flush);

}  // namespace

LayoutSize Layout::Measure(const SceneObject& object, UiAxis axis) {
  Bid min, preferred, flexible;
  ForEachLive<ILayoutElement>(object, [&](const ILayoutElement& element) {
    const LayoutSize size = element.GetLayoutSize(axis);
    const int priority = element.GetLayoutPriority();
    min.Offer(size.min, priority);
    preferred.Offer(size.preferred, priority);
    flexible.Offer(size.flexible, priority);
  });
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void Layout::Invalidate(SceneObject& object) {
  SceneObject* top = &object;
  while (top->GetParent() && PlacesChildren(*top->GetParent())) top = top->GetParent().Get();
  if (top == &object && !HasController(object)) return;
  if (std::ranges::find(queue.waiting, Ref(top)) == queue.waiting.end()) queue.waiting.push_back(top);
}

void Layout::Flush() {
  if (std::exchange(queue.isFlushing, true)) return;
  Canvas::FitAllToScreen();
  for (int round = 0; round < kMaxRounds && !queue.waiting.empty(); ++round) {
    queue.running.swap(queue.waiting);
    for (const Ref<SceneObject>& top : queue.running) {
      if (!top) continue;
      Guarded(top, [&] {
        for (const UiAxis axis : kUiAxes) Arrange(*top, axis);
      });
    }
    queue.running.clear();
  }
  queue.isFlushing = false;
}

}  // namespace engine
