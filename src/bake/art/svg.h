#pragma once

#include <memory>
#include <string_view>

#include "bake/art/bitmap.h"
#include "engine/core/geometry.h"

struct _RsvgHandle;

namespace bake {

/// A parsed SVG document. Everything here throws what the library objects to.
class Svg {
 public:
  explicit Svg(std::string_view text);

  /// A box around the shapes and their strokes, with y pointing down, for a document that has no `viewBox`. It knows
  /// nothing of filters.
  engine::Rect MeasureInk() const;
  /// Draws the document's `viewBox` at this size.
  Bitmap Render(int width, int height) const;

 private:
  std::shared_ptr<_RsvgHandle> _handle;
};

}  // namespace bake
