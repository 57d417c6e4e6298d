#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A component that knows where a finger should go to touch its object. Scripts and tests aim there.
class ITouchable {
 public:
  virtual ~ITouchable() = default;
  /// A screen point in the middle of what can be touched; nothing when that is not known.
  virtual std::optional<Vector2> GetTouchPoint() = 0;
};

}  // namespace engine
