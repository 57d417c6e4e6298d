#pragma once

#include "game/game.h"

namespace game {

/// Starts the title screen.
class HomeManager : public Component {
  ENGINE_TYPE(HomeManager);

 private:
  void OnStart() override;
};

/// Dresses an avatar of the title screen as one of the cast.
class HomeGreeter : public Component {
  ENGINE_TYPE(HomeGreeter);

 private:
  void OnStart() override;

  // Settings
  int _characterID = 0;
};

}  // namespace game
