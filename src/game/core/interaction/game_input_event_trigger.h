#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace game {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick, BeginDrag, EndDrag };

/// Passes the pointer events of its object on to another, all but the moves of a drag.
class GameInputEventTrigger : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IDragHandler,
                              public IBeginDragHandler,
                              public IEndDragHandler {
  ENGINE_TYPE(GameInputEventTrigger);

 public:
  void SetReceiver(Ref<SceneObject> receiver) { _receiver = receiver; }
  /// Events of this kind pass only when the filter, given the receiver and the event, answers true.
  template <class O, class F>
  void SetPreCall(PointerEventKind kind, const O& owner, F filter) {
    _preCalls[kind].Set(owner, std::move(filter));
  }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  template <class Handler>
  void Forward(PointerEventKind kind, void (Handler::*method)(const PointerEvent&), const PointerEvent& event);

  // Settings
  Ref<SceneObject> _receiver;

  std::map<PointerEventKind, Hook<bool(Ref<SceneObject>, const PointerEvent&)>> _preCalls;
};

}  // namespace game
