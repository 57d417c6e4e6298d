#pragma once

#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/controls/selectable.h"
#include "framework/mivo.h"

namespace mivo {

/// The cat that invites a rating. It leaves for good after a poor one.
class RateUsWidget : public Selectable, public IPointerClickHandler {
  ENGINE_TYPE(RateUsWidget);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnStart() override { _cat->SetAnimation(0, "Button", true); }
  void ShowState(State state, bool atOnce) override;

  // Settings
  Ref<SkeletonGraphic> _cat;
  /// Darkened together while it is pressed.
  std::vector<Ref<Graphic>> _graphics;
};

}  // namespace mivo
