/*
 * Sends each forwarded event through one template, which asks the filter for that kind and then
 * calls the matching method on the receiver. A kind without a filter passes, because a missing
 * answer counts as true. With no receiver after the filter has run, the event is dropped.
 */
#include "game/core/interaction/game_input_event_trigger.h"

namespace game {

REGISTER_COMPONENT(GameInputEventTrigger, Component, _receiver);

template <class Handler>
void GameInputEventTrigger::Forward(PointerEventKind kind, void (Handler::*method)(const PointerEvent&),
                                    const PointerEvent& event) {
  // The filter may choose the receiver, so it is asked first.
  if (!_preCalls[kind](_receiver, event).value_or(true) || !_receiver) return;
  // The event reaches the one handler that the lookup returns, and a receiver without such a
  // handler ignores it.
  if (const Ref<Handler> handler = _receiver->GetComponent<Handler>()) (*handler.*method)(event);
}

void GameInputEventTrigger::OnPointerDown(const PointerEvent& event) {
  Forward(PointerEventKind::PointerDown, &IPointerDownHandler::OnPointerDown, event);
}

void GameInputEventTrigger::OnPointerUp(const PointerEvent& event) {
  Forward(PointerEventKind::PointerUp, &IPointerUpHandler::OnPointerUp, event);
}

void GameInputEventTrigger::OnPointerClick(const PointerEvent& event) {
  Forward(PointerEventKind::PointerClick, &IPointerClickHandler::OnPointerClick, event);
}

void GameInputEventTrigger::OnBeginDrag(const PointerEvent& event) {
  Forward(PointerEventKind::BeginDrag, &IBeginDragHandler::OnBeginDrag, event);
}

void GameInputEventTrigger::OnEndDrag(const PointerEvent& event) {
  Forward(PointerEventKind::EndDrag, &IEndDragHandler::OnEndDrag, event);
}

}  // namespace game
