#pragma once

#include "game/animations/level_ca_config.h"

/// For writing a handler's entries as a list: `Share({Loop("Cooking"), Once("Drops_And_Ignores", "General")})`.
namespace game::CAEntries {

inline LevelCAConfig Loop(std::string name) { return {.name = std::move(name)}; }

inline LevelCAConfig Once(std::string name, std::string folderNameOverride = {}) {
  return {.name = std::move(name), .repetitions = 1, .folderNameOverride = std::move(folderNameOverride)};
}

inline LevelCAConfigs Share(const std::vector<LevelCAConfig>& entries) {
  LevelCAConfigs shared;
  for (const LevelCAConfig& entry : entries) shared.push_back(MakeShared<LevelCAConfig>(entry));
  return shared;
}

}  // namespace game::CAEntries
