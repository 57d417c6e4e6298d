/*
 * Makes copies under a cap and keeps them in one list, oldest first. TryInstantiate checks its
 * input, makes room if it may, then spawns and tracks the copy. Track also sets the copy's link
 * back, through which its teardown reaches RemoveSpawn. The list is saved as scene guids and
 * tracked anew on load, so the cap and the FIFO order carry on.
 */
#include "game/behaviours/spawners/level_spawner.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/records/spawner_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelSpawner, Component);

namespace {

/// Empty when a copy can be made.
std::string FindMistake(Ref<LevelSpawn> prefab, int maxInstances) {
  if (!prefab) return "prefab(LevelSpawn) is null!";
  // PDUtils::Spawn is given the PDPrefab, so a template needs that component beside its
  // LevelSpawn.
  if (!prefab->HasComponent<PDPrefab>()) return "No PDPrefound found!";
  // A cap of zero would count as reached with no copies made, and FIFO would then call front() on
  // an empty list.
  if (maxInstances <= 0) return fmt::format("maxInstances[{}] (Must be more than zero!)", maxInstances);
  return {};
}

void VanishItem(LevelItem& item, bool forceCircleShape) {
  // A copy of the list, so the loops hold even if disabling or releasing changes MyAreas.
  const std::vector<Ref<LevelAreaBase>> areas = item.MyAreas;
  // Every area is off before the first one is emptied, so nothing is released while another area
  // of this item is still enabled.
  for (const Ref<LevelAreaBase>& area : areas) area->SetEnabled(false);
  for (const Ref<LevelAreaBase>& area : areas) {
    if (const auto holder = area.As<IItemsHolderArea>()) holder->ReleaseItems();
  }
  if (item.GetObject().IsActiveInHierarchy()) {
    WenzoUtils::PlayVanishEffect(item, {.isSourceDestroyed = true, .forceCircleShape = forceCircleShape});
  }
  LevelUtils::DestroyLevelItem(item, true);
}

void Vanish(LevelSpawn& spawn, bool forceCircleShape) {
  if (const auto item = spawn.GetComponent<LevelItem>()) return VanishItem(*item, forceCircleShape);
  if (const auto sprite = spawn.GetComponent<SpriteRenderer>()) {
    WenzoUtils::PlayVanishEffect(*sprite, {.isSourceDestroyed = true});
  }
  WenzoUtils::DestroyGeneric(spawn.GetObject());
}

}  // namespace

Ref<LevelSpawn> LevelSpawner::TryInstantiate(Ref<LevelSpawn> prefab, Vector2 position, Ref<SceneObject> parent,
                                             int maxInstances, bool useFifo, bool forceCircleShapeOnVanish,
                                             const std::function<void(LevelSpawn&)>& onFifo) {
  if (const std::string mistake = FindMistake(prefab, maxInstances); !mistake.empty()) {
    WenzoUtils::LogErrorWithInfo(mistake, this);
    return nullptr;
  }

  // With a cap of 3 and three copies, FIFO drops one and the new copy brings the count back to 3.
  // One call takes back one copy at most.
  if (GetInstancesCount() >= maxInstances) {
    if (!useFifo) return nullptr;
    const Ref<LevelSpawn> oldest = _instances.front();
    // Erased before it is dealt with, so onFifo already sees the list without it. A copy that
    // onFifo keeps alive no longer counts towards the cap.
    _instances.erase(_instances.begin());
    if (oldest) onFifo ? onFifo(*oldest) : Vanish(*oldest, forceCircleShapeOnVanish);
    // The new copy may have been meant to lie on the one that went.
    if (parent && parent->IsBeingDestroyed()) parent = nullptr;
  }

  const Ref<PDPrefab> copy = PDUtils::Spawn(prefab->GetComponent<PDPrefab>(), position, parent);
  const Ref<LevelSpawn> spawn = copy ? copy->GetComponent<LevelSpawn>() : nullptr;
  if (spawn) Track(*spawn);
  return spawn;
}

void LevelSpawner::Track(LevelSpawn& spawn) {
  _instances.push_back(spawn);
  spawn.SetSpawner(this);
}

// Reached from LevelSpawn::OnTeardown. The event is also raised for a copy that FIFO has already
// taken off the list.
void LevelSpawner::RemoveSpawn(LevelSpawn& spawn) {
  RemoveFirst(_instances, &spawn);
  OnSpawnRemovedAction(*this, spawn);
}

PersistentData LevelSpawner::GetPersistentData() {
  LevelSpawnerPD data;
  for (const Ref<LevelSpawn>& spawn : _instances) {
    // Entries that are gone, or that have no PDSceneObject, are left out of the save.
    const Ref<PDSceneObject> identity = spawn ? spawn->GetComponent<PDSceneObject>() : nullptr;
    if (identity) data.spawns.push_back(identity->EnsureSceneGuid());
  }
  return PDUtils::AddData({}, data);
}

void LevelSpawner::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  const auto saved = PDUtils::TryGetData<LevelSpawnerPD>(allData);
  // Without saved copies the present list stays as it is.
  if (!saved || saved->spawns.empty()) return;
  _instances.clear();
  for (const std::string& sceneGuid : saved->spawns) {
    // A guid that finds no LevelSpawn is dropped, and so frees a place under the cap.
    if (const auto spawn = sceneObjects.FindComponent<LevelSpawn>(sceneGuid)) Track(*spawn);
  }
}

}  // namespace game
