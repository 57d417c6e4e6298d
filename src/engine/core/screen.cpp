/*
 * Keeps the drawing size at one pixel or more each way, so the aspect never divides by zero.
 */
#include "engine/core/screen.h"

namespace engine {

namespace {
Vector2Int currentSize{1, 1};
}

Vector2Int Screen::GetSize() { return currentSize; }

float Screen::GetAspect() { return static_cast<float>(currentSize.x) / static_cast<float>(currentSize.y); }

void Screen::SetSize(Vector2Int size) {
  size = {std::max(size.x, 1), std::max(size.y, 1)};
  // The new size is stored before listeners are called, and an unchanged size raises nothing.
  if (std::exchange(currentSize, size) != size) OnResized();
}

}  // namespace engine
