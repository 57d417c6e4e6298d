/*
 * Declares plain records whose saved fields are the ones listed in ENGINE_RECORD.
 */
#pragma once

#include "game/core/utils/sprite_color.h"
#include "game/game.h"

namespace game {

// The fixed underlying type lets a record hold this by value without the header that lists its
// values.
enum class CategoryType : int;

// The colours that clothes and sprites were given.

struct LevelClothingItemPD {
  CategoryType categoryType = {};
  std::string skinName = {};
  bool hasColors = false;
  Color topColor = {};
  Color bottomColor = {};
  ENGINE_RECORD(LevelClothingItemPD, categoryType, skinName, hasColors, topColor, bottomColor);
};

struct LevelRuntimeColoredSpriteHandlerPD {
  VrelSpriteColorType colorType = {};
  Color color = {};
  ENGINE_RECORD(LevelRuntimeColoredSpriteHandlerPD, colorType, color);
};

}  // namespace game
