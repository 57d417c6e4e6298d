#include "game/core/sorting/transform_changed_handler.h"

namespace game {

REGISTER_COMPONENT(TransformChangedHandler, Component);

TransformChangedHandler& TransformChangedHandler::Ensure(SceneObject& object) {
  return object.GetOrAddComponent<TransformChangedHandler>();
}

void TransformChangedHandler::Check() {
  if (!GetObject().HasChanged()) return;
  // Cleared first, so that a subscriber may ask for a key or a shape.
  GetObject().SetChanged(false);
  OnTransformChangedAction();
}

}  // namespace game
