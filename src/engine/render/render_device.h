#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace engine {

class Batcher;
class Surface;

/// The service that turns batches into pixels. A run without one draws nothing, and is otherwise the same.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// False when it draws only the pictures that are asked for.
  virtual bool DrawsEveryFrame() const = 0;

  /// A null target is the screen. The stencil starts as zero.
  virtual void Draw(const Batcher& batches, Surface* target, std::optional<Color> background) = 0;
  /// The pixels of a surface that was drawn into.
  virtual Image ReadBack(Surface& target) = 0;
  /// Once a frame, after all drawing.
  virtual void EndFrame() = 0;
};

}  // namespace engine
