/*
 * Drives a gate between two local positions with a tween. A tap picks the opposite direction from
 * `_currentState`, `StartMoving` sets off, and `StopAtEnd` settles the gate when the tween
 * completes. A restore goes straight to `StopAtEnd` and so skips the movement.
 */
#include "game/behaviours/doors/level_electric_gate.h"

#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {
constexpr float kArrivalDistance = 1e-5f;

// Counts a moving gate as already being where it is headed. A tap during Opening therefore yields
// false in `OnPointerClick` and sends the gate back to closed.
bool IsOpenOrOpening(ElectricGateStateType state) {
  return state == ElectricGateStateType::Open || state == ElectricGateStateType::Opening;
}
}  // namespace

REGISTER_COMPONENT(LevelElectricGate, Component, _ignorePD, _movingSpeed, _gateOpenPosition, _gateClosedPosition, _gate,
                   _soundOpen, _soundClose, _soundPlayer);

void LevelElectricGate::OnCreate() {
  // A speed of zero or less could not bring the gate to its end.
  if (_movingSpeed <= 0) _movingSpeed = 1;
  const Vector2 position = _gate->GetLocalPosition();
  // The scene decides the starting state by the nearer end; a gate exactly halfway counts as
  // closed.
  const bool isOpen = Distance(position, _gateOpenPosition) < Distance(position, _gateClosedPosition);
  _currentState = isOpen ? StateType::Open : StateType::Closed;
}

void LevelElectricGate::OnPointerClick(const PointerEvent&) { StartMoving(!IsOpenOrOpening(_currentState)); }

void LevelElectricGate::StartMoving(bool isOpening) {
  // Has to come first, or the old tween would go on pulling the gate to the other end.
  _motion.Cancel();
  // Already there, so no motor sound starts and no tween of zero length is made.
  if (Distance(_gate->GetLocalPosition(), GetEnd(isOpening)) < kArrivalDistance) return StopAtEnd(isOpening);

  const std::string& sound = isOpening ? _soundOpen : _soundClose;
  if (_soundPlayer && !sound.empty()) _soundPlayer->Play(sound, true);
  _currentState = isOpening ? StateType::Opening : StateType::Closing;
  _motion = Tween::MoveLocal(_gate, GetEnd(isOpening), Speed(_movingSpeed)).OnComplete(this, [this, isOpening] {
    StopAtEnd(isOpening);
  });
}

void LevelElectricGate::StopAtEnd(bool isOpen) {
  if (_soundPlayer) _soundPlayer->Stop();
  // Sets the exact end, which also covers a restore and a gate that was merely within
  // `kArrivalDistance`.
  _gate->SetLocalPosition(GetEnd(isOpen));
  _currentState = isOpen ? StateType::Open : StateType::Closed;
}

PersistentData LevelElectricGate::GetPersistentData() {
  return _ignorePD ? PersistentData() : PDUtils::AddData({}, LevelElectricGatePD{_currentState});
}

void LevelElectricGate::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (_ignorePD) return;
  const auto saved = PDUtils::TryGetDataIfExists<LevelElectricGatePD>(allData);
  if (!saved) return;
  // A state outside Open to Closing is logged, and the gate stays as the scene placed it.
  if (saved->state < StateType::Open || saved->state > StateType::Closing) {
    return Log::Error("No case found for state[{}]", saved->state);
  }
  // A gate saved while Opening comes back fully open, and one saved while Closing fully closed.
  StopAtEnd(IsOpenOrOpening(saved->state));
}

}  // namespace game
