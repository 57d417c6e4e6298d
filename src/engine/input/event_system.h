#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer_event.h"
#include "engine/input/raycaster.h"

namespace engine {

/// Turns pointers into the events of pointer_handlers.h. Each scene brings one; disabling it stops all pointer events.
class EventSystem : public Component {
  ENGINE_TYPE(EventSystem);

 public:
  /// The one that dispatches: of those that are enabled, the first to have been. Null when there is none.
  static Ref<EventSystem> Current();

  /// What all enabled raycasters find under `event.position`, front-most first.
  static std::vector<RaycastHit> RaycastAll(const PointerEvent& event);

  /// How many pixels a pointer must move from its press to begin a drag.
  int GetDragThreshold() const { return _dragThreshold; }
  void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

  /// The control that was pressed last and took the selection, until a press lands on something that cannot take it.
  /// Null when there is none.
  Ref<SceneObject> GetSelectedObject() const { return _selected; }
  /// Tells the one selected before, and then this one. Null only deselects.
  void SetSelectedObject(Ref<SceneObject> object, const PointerEvent& event = {});

  /// Delivers this frame's events. Called by the frame loop.
  void Dispatch();

 private:
  /// One pointer's way from press to release, and the objects that were chosen to hear of it.
  struct Press {
    PointerEvent event;
    int frame = 0;
    Ref<SceneObject> upTarget;
    Ref<SceneObject> clickTarget;
    Ref<SceneObject> dragTarget;
  };

  void OnActivate() override;
  void OnDeactivate() override;

  Ref<SceneObject> FindFrontObject(const PointerEvent& event);
  void CancelAbandonedPresses();
  void Follow(const Pointer& pointer);
  void BeginPress(Press& press);
  void Drag(Press& press);
  void EndPress(const Press& press, bool mayClick);
  void Scroll();
  template <class Handler>
  void Send(Ref<SceneObject> target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event);

  // Settings
  int _dragThreshold = 10;

  std::vector<Press> _presses;
  Ref<SceneObject> _selected;
  /// Kept for its memory, so that a drag allocates nothing.
  std::vector<RaycastHit> _hits;
};

}  // namespace engine
