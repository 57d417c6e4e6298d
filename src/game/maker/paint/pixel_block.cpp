/*
 * Guards the copying of pixel rectangles: one check keeps a block inside its buffer, the other
 * makes sure the destination can hold it. Each logs the reason when it fails and returns false,
 * and the `Read` templates copy nothing unless the checks they make have passed.
 */
#include "game/maker/paint/pixel_block.h"

namespace game::PixelBlock {

PixelRect Truncated(const Rect& rect) {
  return {TruncateToInt(rect.x), TruncateToInt(rect.y), TruncateToInt(rect.width), TruncateToInt(rect.height)};
}

bool CheckInside(std::string_view operation, const PixelRect& block, Vector2Int size) {
  // Summed in 64 bits, so that a huge x plus a huge width cannot wrap to a negative number and
  // pass the comparison.
  const int64_t right = int64_t{block.x} + block.width;
  const int64_t top = int64_t{block.y} + block.height;
  if (std::min({block.x, block.y, block.width, block.height}) < 0) {
    Log::Error("{}: block [{}, {}, {}, {}] out of bounds!", operation, block.x, block.y, block.width, block.height);
  } else if (right > size.x) {
    Log::Error("{}: x + width [{}] out of bounds! TotalWidth [{}]", operation, right, size.x);
  } else if (top > size.y) {
    Log::Error("{}: y + height [{}] out of bounds! TotalHeight [{}]", operation, top, size.y);
  } else {
    return true;
  }
  return false;
}

bool CheckRoom(std::string_view operation, std::string_view arrayName, size_t length, const PixelRect& block) {
  const size_t needed = block.width * block.height;
  if (length >= needed) return true;
  Log::Error("{0}: {1} is too small! {1}.Length [{2}] and [{3}] is requied", operation, arrayName, length, needed);
  return false;
}

}  // namespace game::PixelBlock
