/*
 * Gives the framework's fitting the size of the main camera's view, so that camera must exist by
 * then.
 */
#include "game/core/layout/fit_to_screen.h"

#include "engine/render/camera.h"

namespace game {

REGISTER_COMPONENT(FitToScreen, MivoCoreFitToScreen);

Vector2 FitToScreen::GetViewSize() const { return Camera::GetMain()->GetViewBounds().GetSize(); }

}  // namespace game
