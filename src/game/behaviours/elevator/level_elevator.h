#pragma once

#include "game/game.h"

namespace game {

class GameSoundPlayer;
class LevelCrossLevelDropArea;
class LevelElevatorButton;
class LevelElevatorDoor;

/// Takes the player, and whatever is in its cabin, to its twin in another level.
class LevelElevator : public Component {
  ENGINE_TYPE(LevelElevator);

 public:
  void OnElevatorButtonClick();
  void MoveToScene();

 private:
  void OnCreate() override;
  void ArriveIfRidden();
  /// A ride lasts as long as its sound.
  void Ride(Callback<> onArrived);

  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  /// The cabin, which names the other level.
  Ref<LevelCrossLevelDropArea> _crossDropArea;
  Ref<LevelElevatorDoor> _door;
  Ref<LevelElevatorButton> _button;
};

}  // namespace game
