#pragma once

#include "game/world/hunts/scavenger_hunt_type_data.h"

namespace game {

/// What a hunt type remembers between runs: the game in progress, its clock and where its items hide.
struct ScavengerHuntTypeState {
  /// One hidden item.
  struct SpawnState {
    int spawnerId = 0;
    std::string prefabGuid;
    bool didSpawn = false;
    /// Once the player has begun to drag it; it never turns back.
    bool didUserInteractWithItem = false;

    ENGINE_RECORD(SpawnState, spawnerId, prefabGuid, didSpawn, didUserInteractWithItem);
  };

  bool isGameRunning = false;
  /// Of the current or the last game; a new one at each start.
  std::string gameGuid;
  /// Of the current or the last game; 0 before the first.
  int gameNumber = 0;
  int timeLeft = 0;
  bool useTimeLimit = false;
  std::vector<SpawnState> spawnStates;

  ENGINE_RECORD(ScavengerHuntTypeState, isGameRunning, gameGuid, gameNumber, timeLeft, useTimeLimit, spawnStates);

  /// Hides the items, at most two in each place. False, and nothing changed, when there are fewer spawn points than
  /// items.
  bool StartNewGame(int number, int timeLimit, const std::vector<std::string>& itemGuids, int spawnersCount,
                    const std::vector<ScavengerHuntTypeData::SceneData>& scenes);
  /// Keeps the game's number and guid, so that the next start moves on.
  void ResetCurrentGame();
  SpawnState* TryGetSpawnState(int spawnerId);

 private:
  std::optional<std::unordered_map<int, size_t>> _spawnStateIndices;
};

}  // namespace game
