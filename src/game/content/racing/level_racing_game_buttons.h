#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/content/racing/level_racing_game_player_car.h"

namespace game {

/// Moves the car one lane aside, during a real game only.
class LevelRacingGameMoveButton : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelRacingGameMoveButton);

 public:
  void Init(LevelRacingGameManager& manager) { _manager = &manager; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  LevelRacingGamePlayerCar::MoveType _moveType = LevelRacingGamePlayerCar::MoveType::None;
  Ref<LevelRacingGamePlayerCar> _playerCar;

  Ref<LevelRacingGameManager> _manager;
};

/// Starts a new real game, whatever the game is doing.
class LevelRacingGamePlayButton : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelRacingGamePlayButton);

 public:
  void Init(LevelRacingGameManager& manager) { _manager = &manager; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Ref<LevelRacingGameManager> _manager;
};

}  // namespace game
