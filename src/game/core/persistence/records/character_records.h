#pragma once

#include "game/game.h"

namespace game {

struct LevelCharacterPD {
  /// The avatar's.
  int id = 0;
  /// The scene guid of the rest area that it occupies.
  std::string currentArea = {};
  bool isDynamicSpawn = false;
  std::string animationName = {};
  ENGINE_RECORD(LevelCharacterPD, id, currentArea, isDynamicSpawn, animationName);
};

/// The visitors of a level, and what they brought.
struct LevelCharactersRandomizerPD {
  /// The local time of the last shuffle, in steps of 100 ns since the year 1.
  int64_t dateTimeTicks = 0;
  std::vector<int> characterIds = {};
  std::vector<std::string> itemsSceneGuids = {};
  ENGINE_RECORD(LevelCharactersRandomizerPD, dateTimeTicks, characterIds, itemsSceneGuids);
};

}  // namespace game
