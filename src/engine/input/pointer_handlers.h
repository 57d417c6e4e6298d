#pragma once

#include "engine/input/pointer_event.h"

namespace engine {

/// Told when a pointer goes down on its object.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Told when the pointer that pressed its object lifts, wherever that is, or is taken over by another object's drag.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// Told when a pointer goes down and up on its object, also with a drag in between (see `PointerEvent::dragging`).
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Told at the press that a drag, if one follows, will go to its object. A gliding list stops here.
class IPrepareDragHandler {
 public:
  virtual ~IPrepareDragHandler() = default;
  virtual void OnPrepareDrag(const PointerEvent& event) = 0;
};

/// Told when a pointer that went down on its object passes the drag threshold.
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

/// Told in every frame in which the dragging pointer moved.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Told when the dragging pointer lifts, after the up and click events.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEvent& event) = 0;
};

/// Told when the wheel turns over its object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// Told when its object becomes the event system's selected object: a control that was pressed.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(const PointerEvent& event) = 0;
};

/// Told when its object stops being the selected object, as when a press lands elsewhere.
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(const PointerEvent& event) = 0;
};

}  // namespace engine
