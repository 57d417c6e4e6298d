#pragma once

#include "engine/engine.h"
#include "engine/input/pointer.h"

namespace engine {

/// What a handler is told about a pointer. A plain value: code may keep one, build a blank one, or pass one on.
struct PointerEvent {
  int pointerId = kMousePointerId;
  /// In screen pixels, y up, as are `pressPosition` and `delta`.
  Vector2 position;
  Vector2 pressPosition;
  /// The movement since the previous frame; in the begin-drag event, since the press.
  Vector2 delta;
  /// Wheel notches, up and right being positive. Only scroll events have any.
  Vector2 wheel;
  /// The front-most object under the pointer now.
  Ref<SceneObject> hitObject;
  /// The front-most object under the pointer when it went down.
  Ref<SceneObject> pressedObject;
  /// The pointer has passed the drag threshold. Still set in the up, click and end-drag events that end the drag.
  bool dragging = false;
};

}  // namespace engine
