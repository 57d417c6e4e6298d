/*
 * Passes clicks on to the racing game. Both buttons ignore drags and do nothing until Init has
 * given them a manager; steering also needs a real game to be running.
 */
#include "game/content/racing/level_racing_game_buttons.h"

namespace game {

REGISTER_COMPONENT(LevelRacingGameMoveButton, Component, _moveType, _playerCar);
REGISTER_COMPONENT(LevelRacingGamePlayButton, Component);

void LevelRacingGameMoveButton::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_manager || !_manager->IsGameRunning) return;
  _playerCar->Move(_moveType);
}

void LevelRacingGamePlayButton::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || !_manager) return;
  _manager->RestartGame(false);
}

}  // namespace game
