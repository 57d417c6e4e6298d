#pragma once

#include "game/game.h"

namespace game {

// How walls and floors were painted and papered.

struct LevelPaintableAreaPD {
  /// Relative to the app's files folder.
  std::string texturePath = {};
  ENGINE_RECORD(LevelPaintableAreaPD, texturePath);
};

struct LevelMakerTexturedPlanePD {
  std::string textureName = {};
  /// The folder of resources that holds it.
  std::string textureBasePath = {};
  ENGINE_RECORD(LevelMakerTexturedPlanePD, textureName, textureBasePath);
};

}  // namespace game
