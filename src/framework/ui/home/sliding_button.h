#pragma once

#include "framework/ui/button_base.h"

namespace mivo {

/// A button that is unseen at first, then shows a little way off and slides into its place.
class SlidingButton : public ButtonBase {
  ENGINE_TYPE(SlidingButton);

 protected:
  void OnCreate() override;
  void OnStart() override;
  /// Runs at the offset place before the slide starts.
  virtual Routine PrepareSlide() { co_return; }

 private:
  Routine SlideIn();

  // Settings
  Vector2 _animateInOffset;
};

}  // namespace mivo
