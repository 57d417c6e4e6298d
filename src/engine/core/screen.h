#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

/// The area that the game is drawn in, in pixels. The origin is its lower left corner, and y points up.
namespace engine::Screen {

inline StaticEvent<> OnResized;

Vector2Int GetSize();
inline int GetWidth() { return GetSize().x; }
inline int GetHeight() { return GetSize().y; }
/// Width over height.
float GetAspect();

/// Called by the platform.
void SetSize(Vector2Int size);

}  // namespace engine::Screen
