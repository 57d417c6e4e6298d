#pragma once

#include "framework/ui/layout/mivo_core_fit_to_screen.h"
#include "game/game.h"

namespace game {

/// As the framework's, but a sprite fits the view wherever the camera stands.
class FitToScreen : public MivoCoreFitToScreen {
  ENGINE_TYPE(FitToScreen);

 private:
  Vector2 GetViewSize() const override;
};

}  // namespace game
