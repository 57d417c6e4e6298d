#pragma once

#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Gives its object the size that its text, picture or layout asks for. It grows from the pivot.
class SizeFitter : public UiComponent, public ILayoutController {
  ENGINE_TYPE(SizeFitter);

 public:
  ENGINE_NESTED_ENUM(Fit, None, Min, Preferred);

  void Arrange(UiAxis axis) override;
  bool PlacesChildren() const override { return false; }

 private:
  void OnActivate() override { InvalidateLayout(); }

  // Settings
  Fit _width = Fit::None;
  Fit _height = Fit::None;
};

}  // namespace engine
