#pragma once

#include "engine/input/collider_raycaster.h"
#include "game/game.h"

namespace engine {
class Camera;
}

namespace game {

/// Finds the touch shapes under a pointer. While a shape holds the pointer, it finds that shape wherever the pointer
/// is.
class CShapeRaycaster : public Raycaster {
  ENGINE_TYPE(CShapeRaycaster);

 public:
  void Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) override;

  /// 0 when the latest cast found no shape.
  int GetLastResultCount() const { return _lastResultCount; }
  Ref<Camera> GetEventCamera();

 private:
  void OnTeardown() override;

  // Settings
  /// The main one, unless it is set.
  Ref<Camera> _camera;

  int _lastResultCount = 0;
};

/// Makes objects with colliders touchable, ranked by whatever renderer they have.
class Physics2DRaycasterAllRenderers : public ColliderRaycaster {
  ENGINE_TYPE(Physics2DRaycasterAllRenderers);
};

}  // namespace game
