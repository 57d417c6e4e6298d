/*
 * Slides two panels by a single openness value and blocks drops by enabling the undroppable areas
 * on them.
 */
#include "game/behaviours/elevator/level_elevator_door.h"

#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_undroppable_area.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 1;
}

REGISTER_COMPONENT(LevelElevatorDoor, Component, _leftDoor, _rightDoor, _leftDoorClosedX, _leftDoorOpenedX,
                   _rightDoorClosedX, _rightDoorOpenedX, _soundPlayer);

void LevelElevatorDoor::SetClose() {
  SetBlocking(true);
  SetOpenness(0);
}

void LevelElevatorDoor::Animate(bool isOpening, Callback<> onComplete) {
  _slide.Cancel();
  // Switched as the slide starts, not when it ends, so a closing door blocks drops for the whole
  // second.
  SetBlocking(!isOpening);
  _slide = Tween::Value(this, isOpening ? 0 : 1, isOpening ? 1 : 0, kSlideSeconds)
               .OnUpdate(this, &LevelElevatorDoor::SetOpenness)
               .OnComplete(std::move(onComplete));
  _soundPlayer->Play(isOpening ? "Elevator_Doors_Open" : "Elevator_Doors_Close");
}

void LevelElevatorDoor::SetBlocking(bool isBlocking) {
  _leftDoor->SetEnabled(isBlocking);
  _rightDoor->SetEnabled(isBlocking);
}

void LevelElevatorDoor::SetOpenness(float openness) {
  // Each panel has its own pair of ends, so the two can move in opposite directions. A panel
  // closed at 0 and open at -2 stands at -0.5 when openness is 0.25.
  _leftDoor->GetObject().SetLocalX(Lerp(_leftDoorClosedX, _leftDoorOpenedX, openness));
  _rightDoor->GetObject().SetLocalX(Lerp(_rightDoorClosedX, _rightDoorOpenedX, openness));
}

}  // namespace game
