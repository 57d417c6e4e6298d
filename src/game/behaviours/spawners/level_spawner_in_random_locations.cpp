/*
 * Places copies of one prefab at listed locations and remembers which were found. OnCreate sets up
 * a state for each location, which a save may then overwrite. The level's init event recreates the
 * things that still wait and takes new locations from the front of the queue. A target given its
 * index by SpawnAt can report back through SetLocationInteracted.
 */
#include "game/behaviours/spawners/level_spawner_in_random_locations.h"

#include "game/core/utils/hierarchy_log.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelSpawnerInRandomLocations, Component, _numberOfItemsToSpawn, _prefab, _locations);

void LevelSpawnerInRandomLocations::OnCreate() {
  // Each state sits at its own location's index; the restore and the lookups rely on that.
  for (int index = 0; index < Count(_locations); ++index) _locationsStates.push_back({.index = index});
  LevelManager::OnPrePostInitAction.Add(this, &LevelSpawnerInRandomLocations::OnLevelPrePostInit);
}

void LevelSpawnerInRandomLocations::OnLevelPrePostInit() {
  if (Count(_indexs) < _numberOfItemsToSpawn) ShuffleLocations();

  // Gathered before anything new is placed, because new states would pass the same test and be
  // spawned twice.
  std::vector<int> waiting;
  for (const LocationState& state : _locationsStates) {
    if (state.isObjectExist && !state.isObjectInteracted) waiting.push_back(state.index);
  }
  // With 3 wanted and 1 waiting, two new ones are placed, or fewer if the queue runs out.
  for (int placed = Count(waiting); placed < _numberOfItemsToSpawn && !_indexs.empty(); ++placed) {
    const int index = _indexs.front();
    _indexs.erase(_indexs.begin());
    // Overwrites the whole state, which also clears the mark of an earlier find.
    _locationsStates.at(index) = {.index = index, .isObjectExist = true};
    SpawnAt(index);
  }
  for (const int index : waiting) SpawnAt(index);
}

void LevelSpawnerInRandomLocations::ShuffleLocations() {
  _indexs.clear();
  for (int index = 0; index < Count(_locations); ++index) _indexs.push_back(index);
  Random::Shuffle(_indexs);
}

void LevelSpawnerInRandomLocations::SpawnAt(int index) {
  const SceneObject& location = *_locations.at(index);
  // The copy becomes a sibling of the location, not its child.
  const SceneObject& copy = Instantiate(*_prefab, {location.GetParent(), location.GetPosition(), 0.0f, {}});
  if (const auto target = copy.GetComponent<ILevelSpawnInRandomLocationTarget>()) target->Init(*this, index);
}

void LevelSpawnerInRandomLocations::SetLocationInteracted(int index) {
  if (!IsValidIndex(_locationsStates, index) || !_locationsStates[index].isObjectExist) {
    return Log::Error("Object at index: [{}] doesn't exist!", index);
  }
  // From the next level init on, this location no longer counts as waiting.
  _locationsStates[index].isObjectInteracted = true;
}

PersistentData LevelSpawnerInRandomLocations::GetPersistentData() {
  return PDUtils::AddData({}, LevelSpawnerInRandomLocationsPD{_locationsStates, _indexs});
}

void LevelSpawnerInRandomLocations::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<LevelSpawnerInRandomLocationsPD>(allData);
  const auto isLocation = [this](int index) { return WenzoUtils::IsValidIndex(_locations, index, this); };
  // All or nothing: with 5 locations, a single saved index of 5 discards the whole save, since
  // at() would throw on it. The fresh states from OnCreate then stand.
  if (!saved || !std::ranges::all_of(saved->indexes, isLocation) ||
      !std::ranges::all_of(saved->locationsStates, isLocation, &LocationState::index)) {
    return;
  }
  for (const LocationState& state : saved->locationsStates) _locationsStates.at(state.index) = state;
  _indexs = saved->indexes;
}

}  // namespace game
