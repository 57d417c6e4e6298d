/*
 * Keeps the building hopping on the map, and turns a tap into the level to load, remembered by
 * building type.
 */
#include "game/world/map/world_building.h"

#include "engine/tween/tween.h"
#include "game/world/badges/interaction_history_manager.h"

namespace game {

namespace {

constexpr float kStretch = 1.05f;
constexpr float kStretchSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(WorldBuilding, WorldEnterableEntity, _view, _buildingType, _defaultLevelType);

void WorldBuilding::OnStart() {
  if (_view) StretchAfterAWhile();
}

// Each finished hop starts the next with a new random delay of one to two seconds, so buildings do
// not hop in step.
void WorldBuilding::StretchAfterAWhile() {
  Tween::ScaleY(_view, kStretch, kStretchSeconds)
      .Delay(Random::Range(1.0f, 2.0f))
      .PingPong(1)
      .OnComplete(this, &WorldBuilding::StretchAfterAWhile);
}

void WorldBuilding::OnPointerClickInternal() {
  InteractionHistoryManager::MarkBuildingAsInteracted(_buildingType);
  // A building with no stored level opens its default, which is then stored like any other.
  const LevelType level = WorldBuildingsDataManager::TryLoadBuildingData(_buildingType).value_or(_defaultLevelType);
  WorldBuildingsDataManager::SaveBuildingData(_buildingType, level);
  LoadScene(GetSceneName(level));
}

}  // namespace game
