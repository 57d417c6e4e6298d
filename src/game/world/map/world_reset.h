#pragma once

#include "framework/ui/button_base.h"
#include "game/game.h"

namespace game {

/// Puts the places and the premade characters back as they started. The player's own avatars and houses stay.
namespace WorldResetManager {

/// After a reset that succeeded.
inline StaticEvent<> OnResetWorldDataAction;

void ResetWorldData();

}  // namespace WorldResetManager

/// Asks, and then resets.
class WorldResetButton : public ButtonBase {
  ENGINE_TYPE(WorldResetButton);

 private:
  void OnClick() override;
};

}  // namespace game
