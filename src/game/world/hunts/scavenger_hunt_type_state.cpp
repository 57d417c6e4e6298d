/*
 * Sets up and clears the record of one game. StartNewGame() draws spawn points from each scene,
 * pairs them with the items and gives the game a new guid; TryGetSpawnState() then finds an entry
 * by spawner id through an index built on first use.
 */
#include "game/world/hunts/scavenger_hunt_type_state.h"

#include "engine/core/named_random.h"
#include "engine/crypto/crypto.h"

namespace game {

namespace {

/// So that a game spreads over the places that take part.
constexpr size_t kMaxItemsPerScene = 2;

}  // namespace

bool ScavengerHuntTypeState::StartNewGame(int number, int timeLimit, const std::vector<std::string>& itemGuids,
                                          int spawnersCount,
                                          const std::vector<ScavengerHuntTypeData::SceneData>& scenes) {
  // The count matters only when there are scenes; a game without any starts with nothing hidden.
  if (!scenes.empty() && spawnersCount < static_cast<int>(itemGuids.size())) {
    Log::Error("spawnersCount < itemsPrefabGuids.Length");
    return false;
  }
  ResetCurrentGame();
  isGameRunning = true;
  gameNumber = number;
  timeLeft = timeLimit;
  useTimeLimit = timeLimit > 0;
  // Where things hide depends on the seed alone, not on how long the way to the treetop took or what moved meanwhile.
  RandomStream& random = Random::GetNamedStream("ScavengerHunt");
  std::vector<int> candidates;
  for (const ScavengerHuntTypeData::SceneData& scene : scenes) {
    std::vector<int> ids = scene.spawnerIds;
    Random::Shuffle(ids, random);
    // After the shuffle, the first two ids are a random pair. A scene with five points gives two,
    // and one with a single point gives one.
    candidates.insert(candidates.end(), ids.begin(), ids.begin() + std::min(kMaxItemsPerScene, ids.size()));
  }
  // Mixes the scenes, so that the order of the items does not follow the order of the scenes.
  // Three scenes with two candidates each and five items leave one candidate unused.
  Random::Shuffle(candidates, random);
  for (size_t i = 0; i < std::min(itemGuids.size(), candidates.size()); ++i) {
    spawnStates.push_back({.spawnerId = candidates[i], .prefabGuid = itemGuids[i]});
  }
  gameGuid = Crypto::NewGuid();
  return true;
}

void ScavengerHuntTypeState::ResetCurrentGame() {
  isGameRunning = false;
  timeLeft = 0;
  useTimeLimit = false;
  spawnStates.clear();
  // The index holds positions in spawnStates, so it has to go whenever that list is cleared or
  // rebuilt.
  _spawnStateIndices.reset();
}

ScavengerHuntTypeState::SpawnState* ScavengerHuntTypeState::TryGetSpawnState(int spawnerId) {
  if (!_spawnStateIndices) {
    auto& indices = _spawnStateIndices.emplace();
    // If an id occurs twice, the first entry is kept.
    for (size_t i = 0; i < spawnStates.size(); ++i) indices.try_emplace(spawnStates[i].spawnerId, i);
  }
  const auto found = _spawnStateIndices->find(spawnerId);
  // Points into the vector, so it must not be held across a reset or a new game.
  return found == _spawnStateIndices->end() ? nullptr : &spawnStates[found->second];
}

}  // namespace game
