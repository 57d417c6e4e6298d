#pragma once

#include "framework/mivo.h"

namespace mivo {

/// An endless strip of pictures, side by side, that moves one way: a picture that leaves at one end comes back at the
/// other.
class AFCImageCarousel : public Component {
  ENGINE_TYPE(AFCImageCarousel);

 public:
  ENGINE_NESTED_ENUM(Direction, Left = 0, Right = 1, Up = 2, Down = 3);

 private:
  void OnFrame() override;

  // Settings
  Direction _direction = Direction::Left;
  /// Units per second.
  float _movementSpeed = 0;
  /// The distance from one picture to the next.
  float _destination = 0;
  std::vector<Ref<SceneObject>> _objects;
};

}  // namespace mivo
