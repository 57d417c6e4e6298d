#pragma once

#include "framework/utils/screen_type.h"

namespace mivo {

/// The size and place of a part of a window on one shape of screen.
struct ScreenFit {
  ScreenType screenType;
  float scale;
  Vector2 anchoredPosition;
};

/// Applies the row for the present screen. Without one the object stays as its template has it.
void ApplyScreenFit(SceneObject& object, std::span<const ScreenFit> fits);

}  // namespace mivo
