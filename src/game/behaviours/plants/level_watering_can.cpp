/*
 * Keeps a list of the plants under the can and grows them in rounds. The first plant starts the
 * Water() routine and the tilt, and the water and its sound follow when the tilt completes. The
 * pouring stops when the list is empty, because the plants are done or the can has moved on.
 */
#include "game/behaviours/plants/level_watering_can.h"

#include "engine/particles/particle_system.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelWateringCan, LevelSimpleDragActionItemCore, _can, _particleSystem, _soundName, _soundPlayer);

namespace {

constexpr float kPouringAngle = 25;
constexpr float kTiltSeconds = 0.5f;
constexpr float kUntiltSeconds = 0.25f;
constexpr float kStepSeconds = 0.75f;

}  // namespace

void LevelWateringCan::OnTargetEnter(ILevelPlantWateringTarget& target) {
  const Ref<ILevelPlant> plant = target.GetPlant();
  // A plant that is already listed is not added twice, and a later one joins the routine that is
  // running.
  if (plant && AddUnique(_plants, plant) && _plants.size() == 1) StartIrrigating();
}

void LevelWateringCan::OnTargetExit(Ref<ILevelPlantWateringTarget> target) {
  if (target) RemoveFirst(_plants, target->GetPlant());
  // References that have become null would keep the list from running empty.
  std::erase_if(_plants, [](const Ref<ILevelPlant>& plant) { return !plant; });
  if (_plants.empty()) StopIrrigating();
}

void LevelWateringCan::StartIrrigating() {
  RestartRoutine(_watering, Water());
  _tilt.Cancel();
  _tilt =
      Tween::RotateLocal(_can, kPouringAngle, kTiltSeconds).OnComplete(this, [this] { SetEmitEffectsEnabled(true); });
}

void LevelWateringCan::StopIrrigating() {
  _watering.Stop();
  SetEmitEffectsEnabled(false);
  // A tilt that is still under way would otherwise complete and turn the water on again.
  _tilt.Cancel();
  _tilt = Tween::RotateLocal(_can, 0, kUntiltSeconds);
}

void LevelWateringCan::SetEmitEffectsEnabled(bool enabled) {
  _particleSystem->SetEmissionEnabled(enabled);
  if (enabled) {
    _soundPlayer->Play(_soundName, true);
  } else {
    _soundPlayer->Stop();
  }
}

Routine LevelWateringCan::Water() {
  float seconds = kStepSeconds;
  while (!_plants.empty()) {
    co_await Seconds(seconds);
    seconds = GrowPlants();
  }
  StopIrrigating();
}

float LevelWateringCan::GrowPlants() {
  float seconds = kStepSeconds;
  // Goes over a copy, as the loop removes from _plants. It runs backwards, so the wait is set last
  // by the plant that came first among those that grew.
  for (const Ref<ILevelPlant>& plant : std::vector(_plants.rbegin(), _plants.rend())) {
    const bool didGrow = plant && plant->TryIncrementPlant();
    if (didGrow) {
      const float soundSeconds = plant->PlayIncrementSound();
      seconds = soundSeconds > 0 ? soundSeconds : kStepSeconds;
    }
    if (!didGrow || plant->DidGrowComplete()) RemoveFirst(_plants, plant);
  }
  return seconds;
}

}  // namespace game
