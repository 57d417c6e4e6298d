/*
 * Turns the microphone's head between its stand, singing and in-hand angles, and switches its
 * particles. Standing up can be tweened, while the singing changes are immediate. Each of them
 * cancels the running turn first, since they all write the same rotation.
 */
#include "game/content/stage/level_microphone.h"

#include "engine/particles/particle_system.h"

namespace game {

namespace {

constexpr float kTurnSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(LevelMicrophone, LevelItem, _orientedGameObject, _particleSystem);
REGISTER_COMPONENT(LevelMicrophoneDropArea, LevelUprightHolderArea);

void LevelMicrophone::RotateToStandPosition(bool isSnap) {
  _turn.Cancel();
  if (isSnap) return _orientedGameObject->SetLocalRotation(kStandAngle);
  _turn = Tween::RotateLocal(_orientedGameObject, kStandAngle, kTurnSeconds);
}

void LevelMicrophone::SetAngleForAnimation(bool isOn) {
  _turn.Cancel();
  if (isOn) {
    // With the head at 270, the first call stores 270 and turns it to 75. A repeated call finds
    // the flag set and keeps the 270.
    if (!std::exchange(_isSinging, true)) _lastAngleInHand = _orientedGameObject->GetLocalRotation();
    _orientedGameObject->SetLocalRotation(kSingingAngle);
    return;
  }
  _isSinging = false;
  // If no song has stored an angle yet, this is the field's starting value.
  _orientedGameObject->SetLocalRotation(_lastAngleInHand);
}

void LevelMicrophone::ParticleSystemSetActive(bool isOn) {
  if (_particleSystem) _particleSystem->SetEmissionEnabled(isOn);
}

bool LevelMicrophoneDropArea::Holds(LevelItem& item) const { return Ref<LevelItem>(item).Is<LevelMicrophone>(); }

void LevelMicrophoneDropArea::StandUp(LevelItem& item, bool isSnap) {
  Ref<LevelItem>(item).As<LevelMicrophone>()->RotateToStandPosition(isSnap);
}

}  // namespace game
