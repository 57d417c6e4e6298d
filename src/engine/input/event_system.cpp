#include "engine/input/event_system.h"

#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/app.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<EventSystem>>> enabledSystems;

const PhaseStep kDispatch(Phase::Pointer, [] {
  if (const Ref<EventSystem> system = EventSystem::Current()) system->Dispatch();
});

/// The object itself or its nearest ancestor that has an enabled handler of one of these kinds.
template <class... Handlers>
Ref<SceneObject> FindTarget(Ref<SceneObject> object) {
  for (; object; object = object->GetParent()) {
    for (const auto& component : object->ViewComponents()) {
      if (component->IsActiveAndEnabled() && (dynamic_cast<Handlers*>(component.get()) || ...)) return object;
    }
  }
  return nullptr;
}

void CollectHits(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  // By index, because a raycaster is game code and may switch others on and off.
  for (size_t i = 0; i < Raycaster::GetEnabled().size(); ++i) {
    const Ref<Raycaster> raycaster = Raycaster::GetEnabled()[i];
    Guarded(raycaster, [&] { raycaster->Raycast(event, hits); });
  }
}

}  // namespace

REGISTER_COMPONENT(EventSystem, Component, _dragThreshold);

Ref<EventSystem> EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.front(); }

std::vector<RaycastHit> EventSystem::RaycastAll(const PointerEvent& event) {
  std::vector<RaycastHit> hits;
  CollectHits(event, hits);
  std::ranges::stable_sort(hits, &RaycastHit::IsInFrontOf);
  return hits;
}

Ref<SceneObject> EventSystem::FindFrontObject(const PointerEvent& event) {
  _hits.clear();
  CollectHits(event, _hits);
  return _hits.empty() ? nullptr : std::ranges::min_element(_hits, &RaycastHit::IsInFrontOf)->object;
}

void EventSystem::OnActivate() { enabledSystems.push_back(this); }

void EventSystem::OnDeactivate() { std::erase(*enabledSystems, this); }

template <class Handler>
void EventSystem::Send(Ref<SceneObject> target, void (Handler::*method)(const PointerEvent&),
                       const PointerEvent& event) {
  if (!target) return;
  // By index, because a handler may add components. None is removed before the frame ends.
  for (size_t i = 0, count = target->ViewComponents().size(); i < count; ++i) {
    Component& component = *target->ViewComponents()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    // An earlier handler may have disabled this one, or the event system.
    if (!handler || !IsActiveAndEnabled() || !component.IsActiveAndEnabled()) continue;
    Guarded(component, [&] { (handler->*method)(event); });
  }
}

void EventSystem::SetSelectedObject(Ref<SceneObject> object, const PointerEvent& event) {
  if (object == _selected) return;
  Send(std::exchange(_selected, object), &IDeselectHandler::OnDeselect, event);
  // A deselected handler may have chosen another already.
  if (_selected == object) Send(object, &ISelectHandler::OnSelect, event);
}

void EventSystem::Dispatch() {
  CancelAbandonedPresses();
  for (const Pointer& pointer : Input::Pointers()) Follow(pointer);
  if (Input::Wheel() != Vector2()) Scroll();
}

// A pointer that lifted while this system was disabled must not leave its object pressed for good.
void EventSystem::CancelAbandonedPresses() {
  for (auto press = _presses.begin(); press != _presses.end();) {
    const Pointer* pointer = Input::FindPointer(press->event.pointerId);
    if (pointer && pointer->pressFrame == press->frame) {
      ++press;
    } else {
      EndPress(*press, false);
      press = _presses.erase(press);
    }
  }
}

void EventSystem::Follow(const Pointer& pointer) {
  auto press = std::ranges::find(_presses, pointer.id, [](const Press& each) { return each.event.pointerId; });
  if (press == _presses.end()) {
    press = _presses.emplace(press);
    press->frame = pointer.pressFrame;
    press->event.pointerId = pointer.id;
    press->event.pressPosition = pointer.position;
  }
  press->event.position = pointer.position;
  press->event.delta = pointer.delta;
  press->event.hitObject = FindFrontObject(press->event);

  // A pointer that went down before this system could see it has no targets, but the raycasters still hear of it.
  if (pointer.phase == PointerPhase::Began) BeginPress(*press);
  if (pointer.delta != Vector2()) Drag(*press);
  if (!pointer.IsDown()) {
    EndPress(*press, pointer.phase == PointerPhase::Ended);
    _presses.erase(press);
  }
}

void EventSystem::BeginPress(Press& press) {
  const Ref<SceneObject> hit = press.event.hitObject;
  press.event.pressedObject = hit;
  // What can take the selection takes it itself when it is pressed.
  if (FindTarget<ISelectHandler>(hit) != _selected) SetSelectedObject(nullptr, press.event);

  const Ref<SceneObject> downTarget = FindTarget<IPointerDownHandler>(hit);
  Send(downTarget, &IPointerDownHandler::OnPointerDown, press.event);
  press.clickTarget = FindTarget<IPointerClickHandler>(hit);
  press.upTarget = downTarget ? downTarget : FindTarget<IPointerUpHandler, IPointerClickHandler>(hit);
  press.dragTarget = FindTarget<IBeginDragHandler, IDragHandler, IEndDragHandler>(hit);
  Send(press.dragTarget, &IPrepareDragHandler::OnPrepareDrag, press.event);
}

void EventSystem::Drag(Press& press) {
  PointerEvent& event = press.event;
  if (!event.dragging) {
    if (Distance(event.position, event.pressPosition) < static_cast<float>(_dragThreshold)) return;
    event.dragging = true;
    // The drag begins with all the way that the pointer has come since its press, so that a handler can tell which
    // way it is going, and so that what it hands the drag to starts from the press.
    PointerEvent begin = event;
    begin.delta = event.position - event.pressPosition;
    Send(press.dragTarget, &IBeginDragHandler::OnBeginDrag, begin);
    // A list that begins to scroll takes the pointer away from the button that it was pressed on.
    if (press.dragTarget && press.clickTarget != press.dragTarget) press.clickTarget = nullptr;
    if (press.dragTarget && press.upTarget != press.dragTarget) {
      Send(std::exchange(press.upTarget, nullptr), &IPointerUpHandler::OnPointerUp, event);
    }
  }
  Send(press.dragTarget, &IDragHandler::OnDrag, event);
}

void EventSystem::EndPress(const Press& press, bool mayClick) {
  const PointerEvent& event = press.event;
  Send(press.upTarget, &IPointerUpHandler::OnPointerUp, event);
  if (mayClick && press.clickTarget == FindTarget<IPointerClickHandler>(event.hitObject)) {
    Send(press.clickTarget, &IPointerClickHandler::OnPointerClick, event);
  }
  if (event.dragging) Send(press.dragTarget, &IEndDragHandler::OnEndDrag, event);
}

void EventSystem::Scroll() {
  PointerEvent event;
  event.position = Input::PrimaryPosition();
  event.wheel = Input::Wheel();
  event.hitObject = FindFrontObject(event);
  Send(FindTarget<IScrollHandler>(event.hitObject), &IScrollHandler::OnScroll, event);
}

}  // namespace engine
