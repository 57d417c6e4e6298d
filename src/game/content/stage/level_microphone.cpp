#include "game/content/stage/level_microphone.h"

#include "engine/particles/particle_system.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

namespace {

constexpr float kTurnSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(LevelMicrophone, LevelItem, _orientedGameObject, _particleSystem);
REGISTER_COMPONENT(LevelMicrophoneDropArea, LevelSingleItemDropArea);

void LevelMicrophone::RotateToStandPosition(bool isSnap) {
  _turn.Cancel();
  if (isSnap) return _orientedGameObject->SetLocalRotation(kStandAngle);
  _turn = Tween::RotateLocal(_orientedGameObject, kStandAngle, kTurnSeconds);
}

void LevelMicrophone::SetAngleForAnimation(bool isOn) {
  _turn.Cancel();
  if (isOn) {
    if (!std::exchange(_isSinging, true)) _lastAngleInHand = _orientedGameObject->GetLocalRotation();
    _orientedGameObject->SetLocalRotation(kSingingAngle);
    return;
  }
  _isSinging = false;
  _orientedGameObject->SetLocalRotation(_lastAngleInHand);
}

void LevelMicrophone::ParticleSystemSetActive(bool isOn) {
  if (_particleSystem) _particleSystem->SetEmissionEnabled(isOn);
}

bool LevelMicrophoneDropArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelMicrophone>();
}

void LevelMicrophoneDropArea::OnItemBeginDrop(LevelItem& item) {
  LevelSingleItemDropArea::OnItemBeginDrop(item);
  if (const auto microphone = Ref<LevelItem>(item).As<LevelMicrophone>()) microphone->RotateToStandPosition(false);
}

void LevelMicrophoneDropArea::OnItemPickUp(LevelItem& item) {
  LevelSingleItemDropArea::OnItemPickUp(item);
  if (const Ref<LevelItemOrientationHandler> orientation = item.GetOrientationHandler()) orientation->ForceStand(false);
}

void LevelMicrophoneDropArea::OnLevelPostInit() {
  LevelSingleItemDropArea::OnLevelPostInit();
  if (const auto microphone = GetSingleLevelItem().As<LevelMicrophone>()) microphone->RotateToStandPosition(true);
}

}  // namespace game
