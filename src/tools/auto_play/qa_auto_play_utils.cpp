#include "tools/auto_play/qa_auto_play_utils.h"

#include "engine/core/named_random.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/interaction/drag_drop_item_base.h"

namespace tools::QAAutoPlayUtils {

namespace {

/// Between a press and what follows it, as a quick finger takes.
constexpr float kPressSeconds = 0.1f;
constexpr float kCarrySeconds = 0.5f;
/// Narrower than this, an object is taken to be shrunk away, or still popping up.
constexpr float kSmallestVisibleScale = 0.1f;

/// The handlers of one kind on the object, as they are now.
template <class Handler>
std::vector<Ref<Component>> HandlersOf(const SceneObject& object) {
  std::vector<Ref<Component>> handlers;
  for (const auto& component : object.ViewComponents()) {
    if (dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
  }
  return handlers;
}

template <class Handler>
void Send(const std::vector<Ref<Component>>& handlers, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  for (const Ref<Component>& component : handlers) {
    // An earlier handler may have removed or disabled a later one.
    if (!component || !component->IsActiveAndEnabled()) continue;
    Guarded(component, [&] { (dynamic_cast<Handler&>(*component).*method)(event); });
  }
}

template <class Handler>
void SendToAll(const SceneObject& object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  Send(HandlersOf<Handler>(object), method, event);
}

/// At the object's position as it is now, which a carried object changes.
PointerEvent EventAt(SceneObject& object) {
  PointerEvent event;
  event.pointerId = kPointerId;
  event.position = event.pressPosition = GetScreenPoint(object);
  event.hitObject = event.pressedObject = object;
  return event;
}

bool IsControl(const SceneObject& object) {
  return static_cast<bool>(object.GetComponentInParent<Canvas>(Include::Inactive));
}

bool IsSelfOrBelow(const SceneObject& object, Ref<SceneObject> other) {
  for (; other; other = other->GetParent()) {
    if (other == &object) return true;
  }
  return false;
}

}  // namespace

PointerEvent GetEventData(float x, float y) {
  PointerEvent event;
  event.pointerId = kPointerId;
  if (const Ref<Camera> camera = CameraGetter::GetMainCamera()) event.position = camera->WorldToScreen({x, y});
  event.pressPosition = event.position;
  return event;
}

Vector2 GetScreenPoint(const SceneObject& object) {
  // A control lies on its canvas, which the main camera may not see.
  return Canvas::WorldToScreenOf(object, object.GetPosition());
}

void ClickOnObject(Ref<SceneObject> object) {
  if (!object) return;
  const PointerEvent press = EventAt(*object);
  SendToAll(*object, &IPointerDownHandler::OnPointerDown, press);
  Tween::After(
      object.Get(), kPressSeconds,
      [press, ups = HandlersOf<IPointerUpHandler>(*object), clicks = HandlersOf<IPointerClickHandler>(*object)] {
        Send(ups, &IPointerUpHandler::OnPointerUp, press);
        Send(clicks, &IPointerClickHandler::OnPointerClick, press);
      });
}

bool CanBeTouched(Ref<SceneObject> object) {
  if (!object) return true;
  if (!object->IsActiveInHierarchy() || object->GetLocalScale().x < kSmallestVisibleScale) return false;
  const std::vector<RaycastHit> hits = EventSystem::RaycastAll(EventAt(*object));
  // The world's touch shapes answer only while a finger is down, so a thing in the world is out of reach only behind a
  // control, such as a popup.
  if (hits.empty()) return !IsControl(*object);
  return IsSelfOrBelow(*object, hits.front().object);
}

Routine WaitForPointerInteraction(Ref<SceneObject> object) {
  while (!CanBeTouched(object)) co_await NextFrame();
}

Routine ClickOnObjectWhenPossible(Ref<SceneObject> object) {
  co_await WaitForPointerInteraction(object);
  ClickOnObject(object);
}

void DragObjectTo(Ref<SceneObject> object, Vector2 destination, std::function<void()> onComplete) {
  if (!object) return;
  const Ref<DragDropItemBase> draggable = object->GetComponent<DragDropItemBase>();
  if (!draggable) return Log::Error("{}: No DragDropItemBase found!", object->GetPath());
  // The item is carried by the tween, never towards a pointer that no finger has.
  draggable->allowChangePosition = false;
  SendToAll(*object, &IPointerDownHandler::OnPointerDown, EventAt(*object));
  Tween::After(object.Get(), kPressSeconds, [object, destination, onComplete = std::move(onComplete)] {
    PointerEvent drag = EventAt(*object);
    drag.dragging = true;
    SendToAll(*object, &IBeginDragHandler::OnBeginDrag, drag);
    object->SetPosition3D({object->GetPosition(), 0});
    Tween::Move(object, destination, kCarrySeconds).OnComplete(object.Get(), [object, drag, onComplete] {
      PointerEvent release = EventAt(*object);
      release.pressPosition = drag.pressPosition;
      release.dragging = true;
      SendToAll(*object, &IPointerUpHandler::OnPointerUp, release);
      SendToAll(*object, &IEndDragHandler::OnEndDrag, release);
      if (onComplete) onComplete();
    });
  });
}

RandomStream& GetRandom() { return Random::GetNamedStream("QAAutoPlay"); }

}  // namespace tools::QAAutoPlayUtils
