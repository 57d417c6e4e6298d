/*
 * Fills the home overlay with its starting buttons and fits them to the screen. The scaler is set
 * on creation and the buttons follow on start; `HomeLayout` has a say in which of them appear.
 */
#include "framework/ui/home/home_buttons_canvas.h"

#include "framework/ui/home/home_layout.h"
#include "framework/utils/rating.h"

namespace mivo {

REGISTER_COMPONENT(HomeButtonsCanvas, SceneButtonsCanvasBase);

void HomeButtonsCanvas::OnCreate() {
  SceneButtonsCanvasBase::OnCreate();
  FitCanvasScalerToScreen(true);
}

void HomeButtonsCanvas::OnStart() {
  CreateDefaultButtons();
  // Comes after the creation because it moves the children that exist at that moment; a button
  // made later keeps its template's place. `_isReady` is set last, so whoever polls `IsReady`
  // finds the buttons placed.
  FitButtonsToScreen(Utils::GetScreenType());
  _isReady = true;
}

void HomeButtonsCanvas::CreateDefaultButtons() {
  if (Utils::ShouldRateUsButtonBeVisible()) CreateRateUsButton();
  // A corner cleared before this canvas started is remembered by the layout, so its button is not
  // made at all. Without a layout the button is made.
  if (!HomeLayout::Instance || !HomeLayout::Instance->IsClearBottomRightCalled()) CreateMoreGamesButton();
}

}  // namespace mivo
