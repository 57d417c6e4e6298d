#pragma once

#include "engine/render/image.h"
#include "game/game.h"

/// Copying rectangles out of the painting buffers. What does not fit is logged under the operation's name.
namespace game::PixelBlock {

PixelRect Truncated(const Rect& rect);
bool CheckInside(std::string_view operation, const PixelRect& block, Vector2Int size);
bool CheckRoom(std::string_view operation, std::string_view arrayName, size_t length, const PixelRect& block);

/// False when nothing was copied.
template <class T>
bool Read(std::string_view operation, const std::vector<T>& buffer, Vector2Int size, const PixelRect& block,
          std::span<T> arrayToFill) {
  if (!CheckInside(operation, block, size) || !CheckRoom(operation, "arrayToFill", arrayToFill.size(), block)) {
    return false;
  }
  for (int row = 0; row < block.height; ++row) {
    std::copy_n(buffer.data() + block.x + (block.y + row) * size.x, block.width,
                arrayToFill.data() + row * block.width);
  }
  return true;
}

/// Empty when the block does not fit.
template <class T>
std::vector<T> Read(std::string_view operation, const std::vector<T>& buffer, Vector2Int size, const PixelRect& block) {
  if (!CheckInside(operation, block, size)) return {};
  std::vector<T> values(block.width * block.height);
  Read<T>(operation, buffer, size, block, values);
  return values;
}

}  // namespace game::PixelBlock
