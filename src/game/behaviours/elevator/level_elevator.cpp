/*
 * Plays a ride in two halves, one on each side of a scene load. A click locks the button, closes
 * the door, waits for the ride sound and loads the level that the cabin names. In the new level,
 * an elevator whose cabin names the previous scene starts shut and locked, rides again, then
 * unlocks and opens.
 */
#include "game/behaviours/elevator/level_elevator.h"

#include "game/behaviours/elevator/level_elevator_button.h"
#include "game/behaviours/elevator/level_elevator_door.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/special/level_cross_level_drop_area.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelElevator, Component, _soundPlayer, _crossDropArea, _door, _button);

void LevelElevator::OnCreate() { LevelManager::OnPostInitAction.Add(this, &LevelElevator::ArriveIfRidden); }

void LevelElevator::OnElevatorButtonClick() {
  _button->ButtonSetActive(false);
  _door->Close({this, [this] { Ride({this, &LevelElevator::MoveToScene}); }});
}

void LevelElevator::MoveToScene() { GameSceneManager::LoadScene(_crossDropArea->GetLevelType()); }

void LevelElevator::ArriveIfRidden() {
  // After a change from some other scene, the elevator stays as it was placed.
  if (*GameSceneManager::PreviousSceneName != GetSceneName(_crossDropArea->GetLevelType())) return;
  GameCamera::Current->FocusOnXPosition(GetObject().GetPosition().x);
  _door->SetClose();
  _button->ButtonSetActive(false);
  Ride({this, [this] {
          _button->ButtonSetActive(true);
          _door->Open();
        }});
}

void LevelElevator::Ride(Callback<> onArrived) {
  Tween::Wait(this, _soundPlayer->Play("Elevator_Arrives")).OnComplete(std::move(onArrived));
}

}  // namespace game
