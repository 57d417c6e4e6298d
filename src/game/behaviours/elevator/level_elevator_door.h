#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace game {

class GameSoundPlayer;
class LevelUndroppableArea;

/// An elevator's two sliding panels. Nothing can be dropped behind them unless they are open or opening.
class LevelElevatorDoor : public Component {
  ENGINE_TYPE(LevelElevatorDoor);

 public:
  void Open(Callback<> onComplete = {}) { Animate(true, std::move(onComplete)); }
  void Close(Callback<> onComplete = {}) { Animate(false, std::move(onComplete)); }
  /// At once, and silently.
  void SetClose();

 private:
  void Animate(bool isOpening, Callback<> onComplete);
  void SetBlocking(bool isBlocking);
  /// From 0, closed, to 1.
  void SetOpenness(float openness);

  // Settings
  Ref<LevelUndroppableArea> _leftDoor;
  Ref<LevelUndroppableArea> _rightDoor;
  float _leftDoorClosedX = 0;
  float _leftDoorOpenedX = 0;
  float _rightDoorClosedX = 0;
  float _rightDoorOpenedX = 0;
  Ref<GameSoundPlayer> _soundPlayer;

  Tween _slide;
};

}  // namespace game
