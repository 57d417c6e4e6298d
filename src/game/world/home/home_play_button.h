#pragma once

#include "framework/ui/button_base.h"
#include "game/game.h"

namespace game {

/// Takes a new player straight into the girl's room, and from then on to the map.
class HomePlayButton : public ButtonBase {
  ENGINE_TYPE(HomePlayButton);

 private:
  void OnStart() override;
  void OnClick() override;
};

}  // namespace game
