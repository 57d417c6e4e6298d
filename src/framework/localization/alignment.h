#pragma once

#include "engine/text/text_style.h"
#include "framework/mivo.h"

namespace mivo {

constexpr int ColumnOf(TextAlignment alignment) { return static_cast<int>(alignment) % 3; }
constexpr bool IsLeftAligned(TextAlignment alignment) { return ColumnOf(alignment) == 0; }

/// Left and right change places; the centre stays.
constexpr TextAlignment Mirrored(TextAlignment alignment) {
  return static_cast<TextAlignment>(static_cast<int>(alignment) + 2 * (1 - ColumnOf(alignment)));
}

}  // namespace mivo
