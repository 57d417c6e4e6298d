#pragma once

#include "engine/input/raycaster.h"

namespace engine {

/// Makes objects with colliders touchable through the camera on its object, or else the main one. A hit ranks as the
/// renderer on its object is sorted.
class ColliderRaycaster : public Raycaster {
  ENGINE_TYPE(ColliderRaycaster);

 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;

 private:
  // Settings
  /// Narrows down the layers that the camera sees.
  LayerMask _eventMask = LayerMask().Without(Layer::IgnoreRaycast);
  /// 0 for no limit.
  int _maxHits = 0;
};

}  // namespace engine
