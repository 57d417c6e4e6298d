/*
 * Scales a panel in and out while the cat shows or hides with it. Init has to run before the first
 * opening, because it stores the scale that the opening tween ends at.
 */
#include "framework/windows/window_with_cat.h"

#include "framework/windows/bottom_cat.h"
#include "framework/windows/screen_fit.h"

namespace mivo {

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr ScreenFit kFits[] = {
    {ScreenType::LandscapeTablet, 0.7650936f, {0, 131}},
    {ScreenType::PortraitTablet, 0.805f, {0, 262}},
    {ScreenType::Tall, 0.97f, {0, 403}},
    {ScreenType::VeryTall, 1, {0, 307}},
};

}  // namespace

REGISTER_COMPONENT(WindowWithCat, Component, _window, _bottomCat, _fitToScreen);

void WindowWithCat::Init() {
  // The fit comes before the scale is read, so that opening returns to the fitted size.
  if (_fitToScreen) ApplyScreenFit(*_window, kFits);
  _startScale = _window->GetLocalScale();
}

void WindowWithCat::PlayOpenAnimation() {
  _window->SetLocalScale(0);
  // Stops a closing tween that is still running from pulling against the new one.
  _scaling.Cancel();
  _scaling = Tween::Scale(_window, _startScale, kScaleSeconds).With(Ease::OutBack);
  _bottomCat->Show();
}

void WindowWithCat::PlayCloseAnimation(Callback<> onFinish) {
  _scaling.Cancel();
  _scaling = Tween::Scale(_window, 0, kScaleSeconds).With(Ease::InBack).OnComplete(std::move(onFinish));
  _bottomCat->Hide();
}

}  // namespace mivo
