#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/records/fixture_records.h"

namespace game {

class GameSoundPlayer;

/// A gate with a motor. A tap sends it the other way, also while it moves.
class LevelElectricGate : public Component,
                          public IPointerDownHandler,
                          public IPointerClickHandler,
                          public IHasPersistentData {
  ENGINE_TYPE(LevelElectricGate);

 public:
  using StateType = ElectricGateStateType;

  StateType GetCurrentState() const { return _currentState; }
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void StartMoving(bool isOpening);
  void StopAtEnd(bool isOpen);
  Vector2 GetEnd(bool isOpen) const { return isOpen ? _gateOpenPosition : _gateClosedPosition; }

  // Settings
  bool _ignorePD = false;
  /// In units per second.
  float _movingSpeed = 1;
  /// Both are local.
  Vector2 _gateOpenPosition;
  Vector2 _gateClosedPosition;
  Ref<SceneObject> _gate;
  std::string _soundOpen;
  std::string _soundClose;
  /// Without one the motor is silent. Give it `_ignorePD`, as a restored gate never moves.
  Ref<GameSoundPlayer> _soundPlayer;

  StateType _currentState = StateType::None;
  Tween _motion;
};

}  // namespace game
