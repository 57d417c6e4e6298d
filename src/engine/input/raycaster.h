#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/input/pointer_event.h"

namespace engine {

/// An object under a pointer. The members from `isOverlay` to `index` rank it, in that order.
struct RaycastHit {
  Ref<SceneObject> object;
  /// Drawn straight onto the screen, so in front of all that a camera sees.
  bool isOverlay = false;
  /// Higher is in front, as for `sortingOrder` and `depth`.
  int sortingLayer = 0;
  int sortingOrder = 0;
  int depth = 0;
  /// Lower is in front, as for `index`.
  float distance = 0;
  int index = 0;
  Vector3 worldPosition;

  bool IsInFrontOf(const RaycastHit& other) const;
};

/// Finds one kind of touchable thing under a pointer. While enabled, the event system asks it once per pointer in
/// every frame in which that pointer is down or released. A subclass that overrides the hooks calls the base's.
class Raycaster : public Component {
  ENGINE_TYPE(Raycaster);

 public:
  /// In the order in which they were enabled.
  static const std::vector<Ref<Raycaster>>& GetEnabled();

  /// Appends what lies under `event.position`. `hits` may already hold other raycasters' hits.
  virtual void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) = 0;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
