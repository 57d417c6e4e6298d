/*
 * Moves a row of objects along one axis each frame and sends those that pass the limit back to the
 * other end.
 */
#include "features/kit/motion/afc_image_carousel.h"

namespace mivo {

REGISTER_COMPONENT(AFCImageCarousel, Component, _direction, _movementSpeed, _destination, _objects);

void AFCImageCarousel::OnFrame() {
  const float step = _movementSpeed * Time::GetDelta();
  // Adding the row's whole length keeps the overshoot and so the spacing. With _destination 100
  // and three objects the span is 300, and an object at -102 moving left goes to 198.
  const float span = _destination * static_cast<float>(_objects.size());
  for (const Ref<SceneObject>& object : _objects) {
    if (!object) continue;
    const Vector2 position = object->GetLocalPosition();
    switch (_direction) {
      case Direction::Left: {
        const float x = position.x - step;
        // The other axes are set to 0.
        object->SetLocalPosition3D({x <= -_destination ? x + span : x, 0, 0});
        break;
      }
      case Direction::Right: {
        const float x = position.x + step;
        object->SetLocalPosition3D({x >= _destination ? x - span : x, 0, 0});
        break;
      }
      case Direction::Up: {
        const float y = position.y + step;
        object->SetLocalPosition3D({0, y >= _destination ? y - span : y, 0});
        break;
      }
      case Direction::Down: {
        const float y = position.y - step;
        object->SetLocalPosition3D({0, y <= -_destination ? y + span : y, 0});
        break;
      }
    }
  }
}

}  // namespace mivo
