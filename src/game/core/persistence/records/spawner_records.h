#pragma once

#include "game/game.h"

namespace game {

/// The scene guids of the spawned objects that still exist.
struct LevelSpawnerPD {
  std::vector<std::string> spawns = {};
  ENGINE_RECORD(LevelSpawnerPD, spawns);
};

struct LevelSpawnerInRandomLocationsPD {
  struct LocationState {
    int index = 0;
    bool isObjectExist = false;
    bool isObjectInteracted = false;
    ENGINE_RECORD(LocationState, index, isObjectExist, isObjectInteracted);
  };

  std::vector<LocationState> locationsStates = {};
  /// The shuffled order of the locations.
  std::vector<int> indexes = {};
  ENGINE_RECORD(LevelSpawnerInRandomLocationsPD, locationsStates, indexes);
};

}  // namespace game
