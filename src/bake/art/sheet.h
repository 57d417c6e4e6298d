#pragma once

#include <string_view>
#include <vector>

#include "bake/art/picture.h"

namespace bake {

/// Draws each sprite of an SVG sheet, as docs/content.md describes them. Throws with the line and the sprite at fault.
std::vector<Picture> DrawSheet(std::string_view svg);

}  // namespace bake
