/*
 * Applies a component's values if it serves the way the screen is held, and reports completion in
 * either case.
 */
#include "framework/ui/layout/screen_adapter.h"

#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(ScreenAdapter, Component, ApplyValuesForCurrentScreen);

void ScreenAdapter::ApplyValuesForCurrentScreen() {
  // For one that serves portrait, the comparison on the left is false, so it matches only when the
  // screen is not landscape.
  if (_serves == Serves::Both || (_serves == Serves::Landscape) == Utils::IsLandscape()) {
    Apply();
  } else {
    Utils::LogNoCaseFound("screenType", Utils::GetScreenType(), this);
  }
  // Fired after a mismatch too: a `SlidingButton` waits for it and would otherwise stay unseen.
  OnApplyCompleted();
}

}  // namespace mivo
