/*
 * Holds a click back until a short shake has ended and only then passes it to the base spawner.
 */
#include "game/content/handouts/level_fries_machine.h"

#include "engine/tween/tween.h"

namespace game {

REGISTER_COMPONENT(LevelFriesMachine, LevelSimpleSpawner, _onState);

void LevelFriesMachine::OnPointerDown(const PointerEvent& event) {
  LevelSimpleSpawner::OnPointerDown(event);
  _onState->SetActive(true);
}

void LevelFriesMachine::OnPointerClick(const PointerEvent& event) {
  if (_isOn || event.dragging) return;
  // Set before the tween starts and cleared only in OnShaken, so one shake gives one spawn call.
  _isOn = true;
  const float x = GetObject().GetPosition().x;
  Tween::MoveX(GetObject(), x + SHAKE_DISTANCE, SHAKE_SECONDS)
      .With(Ease::Shake)
      .PingPong(2)
      .OnComplete(this, [this, event] { OnShaken(event); });
}

void LevelFriesMachine::OnShaken(const PointerEvent& event) {
  LevelSimpleSpawner::OnPointerClick(event);
  _onState->SetActive(false);
  _isOn = false;
}

}  // namespace game
