/*
 * Links a pot with the plant that stands in it. The plant is found among the children, sown from a
 * seed, or taken over when a seedling turns into its grown form. Each of these ways stores it as
 * the current plant and gives it the pot, which a seedling needs to spawn what it grows into.
 */
#include "game/behaviours/plants/level_plant_pot.h"

#include "game/behaviours/plants/level_plant_base.h"
#include "game/behaviours/plants/level_plant_fruit_spawner.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelPlantPot, Component, _spawner, _plantPoint);
REGISTER_COMPONENT(LevelWateringArea, LevelConsumerAreaBase);

namespace {

constexpr int kMaxGrownForms = 30;

}  // namespace

void LevelPlantPot::OnCreate() {
  if (!_spawner) _spawner = GetComponent<LevelSpawner>();
  LevelManager::OnPostInitAction.Add(this, &LevelPlantPot::FindPlant);
}

void LevelPlantPot::OnSpawnDuringGameplay() {
  // Before that point, the action added in OnCreate() does the search.
  if (LevelManager::IsManagerPostInit()) FindPlant();
}

void LevelPlantPot::FindPlant() {
  _currentPlantItem = GetComponentInChildren<ILevelPlant>();
  if (_currentPlantItem) _currentPlantItem->SetPlantPot(*this);
}

void LevelPlantPot::TryPutSeed(Ref<LevelPlantBase> prefab) {
  // The child count also keeps seeds out while something that is not an ILevelPlant stands at the
  // point.
  if (!_currentPlantItem && _plantPoint->GetChildCount() == 0) SpawnPlantItem(prefab);
}

void LevelPlantPot::SpawnPlantItem(Ref<LevelPlantBase> prefab) {
  if (!prefab) return WenzoUtils::LogErrorWithInfo("prefab is null!", this);
  const Ref<PDPrefab> identity = prefab->GetComponent<PDPrefab>();
  if (!identity) {
    return WenzoUtils::LogErrorWithInfo(fmt::format("No pdPrefab found on prefab[{}]", prefab->GetName()), this);
  }
  const auto plant = PDUtils::Spawn(identity, _plantPoint->GetPosition(), _plantPoint)->GetComponent<LevelPlantBase>();
  _currentPlantItem = plant;
  // Must come before the stage is set: a LevelPlant without sprites turns into its grown form at
  // stage 0, and asks the pot for it.
  plant->SetPlantPot(*this);
  plant->SetPlantIndex(0);
}

Ref<LevelSpawn> LevelPlantPot::SpawnFromPot(LevelSpawn& prefab) {
  const Ref<LevelSpawn> grown =
      _spawner->TryInstantiate(prefab, _plantPoint->GetPosition(), _plantPoint, kMaxGrownForms, true);
  if (!grown) return nullptr;
  if (const auto bearer = grown->GetComponent<LevelPlantFruitSpawner>()) bearer->SpawnFruit();
  if (const auto plant = grown->GetComponent<ILevelPlant>()) {
    // The seedling still exists here. LevelPlant destroys it after this returns, when the pot
    // already points to its successor.
    _currentPlantItem = plant;
    plant->SetPlantPot(*this);
  }
  return grown;
}

Ref<ILevelPlant> LevelWateringArea::GetPlant() {
  const Ref<ILevelEntity> owner = GetOwnerEntity();
  const Ref<LevelPlantPot> pot = owner ? owner->GetTransform().GetComponentInParent<LevelPlantPot>() : nullptr;
  return pot ? pot->GetCurrentPlantItem() : nullptr;
}

}  // namespace game
