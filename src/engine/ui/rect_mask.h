#pragma once

#include "engine/ui/padding.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Keeps what is drawn and pressed below its object inside the upright box around its rectangle.
class RectMask : public UiComponent {
  ENGINE_TYPE(RectMask);

 public:
  Rect GetWorldClip() const;

 private:
  // Settings
  Padding _padding;
};

}  // namespace engine
