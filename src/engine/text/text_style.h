#pragma once

#include "engine/core/record.h"
#include "engine/scene/resources.h"
#include "engine/text/font.h"

namespace engine {

/// Where a text sits in its box. The numbers run row by row, so a value modulo 3 is its column.
ENGINE_ENUM(TextAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);

/// Everything about how a text is set, apart from its colour.
struct TextStyle {
  /// Null is the default font.
  Shared<Font> font;
  /// The height of an em, in the units of the box.
  int fontSize = 32;
  FontStyle fontStyle = FontStyle::Normal;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  float lineSpacing = 1;
  /// Breaks lines at the box's width.
  bool wrap = true;
  /// Leaves out the lines that pass the box's height, but never the first.
  bool truncate = false;
  /// Reads <b>, <i> and <color=...> as tags.
  bool richText = true;
  /// Uses the largest size from `minSize` to `maxSize` that fits the box, in place of `fontSize`.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  bool operator==(const TextStyle&) const = default;

  ENGINE_RECORD(TextStyle, font, fontSize, fontStyle, alignment, lineSpacing, wrap, truncate, richText, bestFit,
                minSize, maxSize);
};

}  // namespace engine
