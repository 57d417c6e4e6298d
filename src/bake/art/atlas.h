#pragma once

#include <span>
#include <string>

namespace bake {

class Output;
struct Picture;

/// The texels of its own that lie around each sprite on a page, so that filtering never reads a neighbour.
inline constexpr int kSpritePadding = 4;
/// The longest side, in texels, that still fits a page.
inline constexpr int kLargestSprite = 4096 - 2 * kSpritePadding;

/// Packs a sheet's pictures, and writes its pages and its index as docs/engine/render.md describes them.
void WriteAtlas(const std::string& sheet, std::span<const Picture> pictures, Output& output);

}  // namespace bake
