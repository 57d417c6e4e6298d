#pragma once

#include "game/game.h"

namespace engine {
class Bone;
}

namespace game {

class CShape;

/// Touch shapes that follow a skeleton.
namespace CShapeSpineUtils {

/// A rectangle that starts at a bone and reaches along it, whatever the bone's scale.
struct Config {
  /// Good for as long as its figure lives.
  const Bone* bone = nullptr;
  /// Across the bone, and along it.
  Vector2 size = {};
  /// In the skeleton's space.
  Vector2 offset = {};
};

struct MinMax {
  Vector2 min;
  Vector2 max;
};

/// Makes the rectangles the shape's outline, and gives the corners of the box around them. The first call for a list
/// needs `shouldInitPoints`; later ones allocate nothing.
MinMax UpdatePoints(CShape& cShape, std::span<const Config> configs, bool shouldInitPoints);

}  // namespace CShapeSpineUtils

}  // namespace game
