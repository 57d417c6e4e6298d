#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/stationary_interactable_item.h"

namespace game {

class LevelCharacter;
class LevelSitArea;
class LevelSpawnMultipleInRandomLocations;

/// The station's train. It waits at the platform with its doors open; sent off from the cab, it closes them, runs
/// out, and comes back a little later with a new load and them opening again.
class LevelTrain : public Component {
  ENGINE_TYPE(LevelTrain);

 public:
  static constexpr float START_X_POSITION = -47.5f;
  static constexpr float STOP_X_POSITION = -1.35f;
  static constexpr float END_X_POSITION = 60;
  static constexpr float DOORS_OPEN_X_POSITION = 2.5f;
  static constexpr float DOORS_CLOSED_X_POSITION = 0.8f;
  static constexpr float RUN_SECONDS = 4;
  static constexpr float AWAY_SECONDS = 5;
  static constexpr float DOORS_OPEN_SECONDS = 1;
  static constexpr float DOORS_CLOSE_SECONDS = 0.8f;

  bool IsMoving() const { return _isMoving; }
  bool IsDoorsClosed() const { return _isDoorsClosed; }

  /// Brings the train in with its doors shut, so that it opens them for the avatar that has just been made.
  void OnCharacterSpawnPostInit();
  /// Runs in to the platform or out of the station. `onComplete` comes while the train still counts as moving.
  void Animate(bool arrive, std::function<void()> onComplete = {});
  /// Opens the doors if they are shut, and shuts them if they are open.
  void AnimateDoors();
  void OnDoorsClick();
  void OnDriverCabClick();

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void PlaceDoors(float x);
  void MoveDoors(float x, float seconds);
  std::vector<Ref<SceneObject>> LeftLeaves() const { return {_doorRLeft, _doorLLeft}; }
  std::vector<Ref<SceneObject>> RightLeaves() const { return {_doorRRight, _doorLRight}; }

  // Settings
  Ref<SceneObject> _doorRLeft;
  Ref<SceneObject> _doorRRight;
  Ref<SceneObject> _doorLLeft;
  Ref<SceneObject> _doorLRight;
  /// What each arrival brings. May be absent.
  Ref<LevelSpawnMultipleInRandomLocations> _spawnInRandomLocations;

  bool _isDoorsClosed = true;
  bool _isMoving = false;
};

/// What a finger finds of the train's doors.
class LevelTrainDoors : public StationaryInteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(LevelTrainDoors);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelTrain> _train;
};

/// The driver's cab. A tap sends the train off; a drag pulls out whoever sits at the controls.
class LevelTrainDriverCab : public Component,
                            public IPointerClickHandler,
                            public IBeginDragHandler,
                            public IDragHandler,
                            public IEndDragHandler {
  ENGINE_TYPE(LevelTrainDriverCab);

 public:
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelSitArea> _sitArea;
  Ref<LevelTrain> _train;

  Ref<LevelCharacter> _character;
};

}  // namespace game
