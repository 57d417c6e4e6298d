/*
 * Spawns a copy at level init if the spot is free and the wait is over. The time of the last check
 * that found it taken, or of the last refill, is kept in a stored setting, so the wait runs on
 * between visits.
 */
#include "game/behaviours/spawners/level_time_spawner.h"

#include "framework/utils/platform.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelTimeSpawner, Component, _prefabReference, _minutes, _maxInstances, _useFifo, _spawner,
                   _pdSceneObject, _spawnPosition, _spawnParent);

namespace {

constexpr double kMillisecondsPerMinute = 60'000;

}  // namespace

void LevelTimeSpawner::OnCreate() {
  if (!_spawner) _spawner = GetComponent<LevelSpawner>();
  if (!_pdSceneObject) _pdSceneObject = GetComponent<PDSceneObject>();
  if (!_spawnPosition) _spawnPosition = GetObject();
  if (!_spawnParent) _spawnParent = GetObject();
  LevelManager::OnPostInitAction.Add(this, &LevelTimeSpawner::OnLevelPostInit);
}

// Scene id and guid together give each spawner its own clock.
std::string LevelTimeSpawner::GetClockKey() const {
  return fmt::format("TimeSpawnerLastSavedTime_{}_{}", GameSceneManager::GetCurrentSceneId(),
                     _pdSceneObject->GetSceneGuid());
}

void LevelTimeSpawner::OnLevelPostInit() {
  const std::string key = GetClockKey();
  const int64_t now = Utils::GetTimeNow();
  // A taken spot restarts the clock at each visit, so the wait is counted from the last visit that
  // found it taken.
  if (GetObject().GetChildCount() > 0) return Utils::SetLongStoredSetting(key, now);

  const int64_t last = Utils::GetLongStoredSetting(key);
  // Zero means no time is stored, and refills at once. With 5 minutes the wait is 300,000 ms:
  // 299,999 is too early, 300,000 is enough.
  if (last != 0 && _minutes * kMillisecondsPerMinute > static_cast<double>(now - last)) return;

  Utils::SetLongStoredSetting(key, now);
  if (const Ref<LevelSpawn> prefab = LevelSpawn::TryGetSpawn(_prefabReference)) {
    _spawner->TryInstantiate(prefab, _spawnPosition->GetPosition(), _spawnParent, _maxInstances, _useFifo);
  }
}

}  // namespace game
