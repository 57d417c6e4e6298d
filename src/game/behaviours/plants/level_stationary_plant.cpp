/*
 * Adds a sound for each step and a daily loss of a stage to the base plant. Setting a stage marks
 * the plant as watered, saving then writes today's date, and loading compares that date with the
 * current one.
 */
#include "game/behaviours/plants/level_stationary_plant.h"

#include "framework/sound/sound_manager.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_COMPONENT(LevelStationaryPlant, LevelPlantBase, _incrementSounds);

void LevelStationaryPlant::SetPlantIndexInternal(int index) {
  LevelPlantBase::SetPlantIndexInternal(index);
  _didWaterToday = true;
}

float LevelStationaryPlant::PlayIncrementSound() {
  // The step from stage 0 to stage 1 plays sound 0.
  const int step = GetPlantIndex() - 1;
  if (step < 0 || !WenzoUtils::IsValidIndex(_incrementSounds, step, this)) return 0;
  SoundManager::instance->Play(_incrementSounds[step]);
  return SoundManager::instance->GetSoundLength(_incrementSounds[step]);
}

PersistentData LevelStationaryPlant::GetPersistentData() {
  const DateTime today = Clock::GetLocal();
  const auto watered =
      _didWaterToday ? LevelStationaryPlantPD{today.year, today.month, today.day} : LevelStationaryPlantPD{};
  return PDUtils::AddData(LevelPlantBase::GetPersistentData(), watered);
}

void LevelStationaryPlant::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelPlantBase::SetPersistentData(allData, sceneObjects);
  const auto watered = PDUtils::TryGetData<LevelStationaryPlantPD>(allData);
  const DateTime today = Clock::GetLocal();
  // An earlier date has at least one part below today's: 31 January against 1 February passes on
  // the month, though its day is higher.
  if (watered && (watered->year < today.year || watered->month < today.month || watered->day < today.day)) {
    SetPlantIndex(std::max(GetPlantIndex() - 1, 0));
  }
}

}  // namespace game
