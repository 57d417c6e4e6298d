/*
 * Runs the train between three x positions and slides its four door leaves. Two flags carry the
 * state: `_isMoving` blocks taps during a run, and `_isDoorsClosed` tells AnimateDoors which way
 * to go. Runs are chained through the completion callback of Animate, and the door and cab
 * components only pass pointer events on.
 */
#include "game/content/station/level_train.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "game/content/stock/level_spawn_multiple_in_random_locations.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelTrain, Component, _doorRLeft, _doorRRight, _doorLLeft, _doorLRight, _spawnInRandomLocations,
                   OnCharacterSpawnPostInit);
REGISTER_COMPONENT(LevelTrainDoors, StationaryInteractableItem, _train);
REGISTER_COMPONENT(LevelTrainDriverCab, Component, _sitArea, _train);

namespace {

constexpr int kArrivalChannel = 1002;

}  // namespace

void LevelTrain::OnCreate() {
  LevelManager::SetInitEventsOrder(this, -1);
  LevelManager::OnPostInitAction.Add(this, &LevelTrain::OnLevelPostInit);
}

void LevelTrain::OnLevelPostInit() {
  GetObject().SetX(STOP_X_POSITION);
  PlaceDoors(DOORS_OPEN_X_POSITION);
  // The flag starts as true, so it has to be set along with the leaves, or the first tap would try
  // to open open doors.
  _isDoorsClosed = false;
}

void LevelTrain::OnCharacterSpawnPostInit() {
  GetObject().SetX(START_X_POSITION);
  PlaceDoors(DOORS_CLOSED_X_POSITION);
  // AnimateDoors toggles from this flag, so it must be true here for the arrival to end with the
  // doors opening.
  _isDoorsClosed = true;
  Animate(true, [this] { AnimateDoors(); });
}

void LevelTrain::Animate(bool arrive, std::function<void()> onComplete) {
  _isMoving = true;
  if (arrive) {
    SoundManager::instance->Play("Train Arrives and Airbreaks", {.channel = kArrivalChannel, .forceNormalPlay = true});
    if (_spawnInRandomLocations) _spawnInRandomLocations->DestroyAndSpawnNewItems();
  }
  Tween::MoveX(this, arrive ? STOP_X_POSITION : END_X_POSITION, RUN_SECONDS)
      .With(arrive ? Ease::OutQuart : Ease::InQuart)
      .OnComplete(this, [this, onComplete = std::move(onComplete)] {
        // The flag is cleared after the callback, so a callback that called Animate directly would
        // lose its moving state. The ones used here start the doors or a timer instead.
        if (onComplete) onComplete();
        _isMoving = false;
      });
}

void LevelTrain::AnimateDoors() {
  // A tap can come while the leaves are still sliding; they then turn back from where they are.
  for (const Ref<SceneObject>& leaf : {_doorRLeft, _doorRRight, _doorLLeft, _doorLRight}) Tween::CancelAll(leaf);
  if (_isDoorsClosed) {
    MoveDoors(DOORS_OPEN_X_POSITION, DOORS_OPEN_SECONDS);
    SoundManager::instance->Play("Train Door Opens");
  } else {
    MoveDoors(DOORS_CLOSED_X_POSITION, DOORS_CLOSE_SECONDS);
    SoundManager::instance->Play("Train Door Close");
  }
  // Flipped as the slide begins, not when it ends, which is what lets a second tap reverse it.
  _isDoorsClosed = !_isDoorsClosed;
}

void LevelTrain::OnDoorsClick() {
  if (!_isMoving) AnimateDoors();
}

void LevelTrain::OnDriverCabClick() {
  if (_isMoving) return;
  // A toggle, so it is called only when the doors are open. The train sets off at the same moment,
  // but the slow start of its easing covers only about 0.1 of the 61.35 units in the 0.8 seconds
  // that the doors need.
  if (!_isDoorsClosed) AnimateDoors();
  Animate(false, [this] {
    GetObject().SetX(START_X_POSITION);
    // From the tap, 4 seconds out, 5 away and 4 in: the doors begin to open after about 13
    // seconds.
    Utils::SetTimer(*this, AWAY_SECONDS, [this] { Animate(true, [this] { AnimateDoors(); }); });
  });
}

void LevelTrain::PlaceDoors(float x) {
  // The leaves of a pair mirror each other: an x of 2.5 puts the left one at -2.5 and the right
  // one at 2.5.
  for (const Ref<SceneObject>& leaf : LeftLeaves()) leaf->SetLocalX(-x);
  for (const Ref<SceneObject>& leaf : RightLeaves()) leaf->SetLocalX(x);
}

void LevelTrain::MoveDoors(float x, float seconds) {
  for (const Ref<SceneObject>& leaf : LeftLeaves()) Tween::MoveLocalX(leaf, -x, seconds);
  for (const Ref<SceneObject>& leaf : RightLeaves()) Tween::MoveLocalX(leaf, x, seconds);
}

void LevelTrainDoors::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) _train->OnDoorsClick();
}

void LevelTrainDriverCab::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) _train->OnDriverCabClick();
}

void LevelTrainDriverCab::OnBeginDrag(const PointerEvent& event) {
  // Chosen once per drag, so the later events reach the same character even after it has left the
  // seat.
  _character = _sitArea ? _sitArea->GetFirstCharacter() : nullptr;
  if (_character) _character->OnBeginDrag(event);
}

void LevelTrainDriverCab::OnDrag(const PointerEvent& event) {
  if (_character) _character->OnDrag(event);
}

void LevelTrainDriverCab::OnEndDrag(const PointerEvent& event) {
  if (const Ref<LevelCharacter> character = std::exchange(_character, nullptr)) character->OnEndDrag(event);
}

}  // namespace game
