#pragma once

#include "game/game.h"

namespace game {

/// Where on a character an item sits.
ENGINE_ENUM(ItemOnCharacterType, None, LeftHand, RightHand, Other, Root);
ENGINE_ENUM(ItemOrientationType, None, Stand, Lay);

/// Where an item is.
struct LevelItemPD {
  /// The scene guid of the character that carries it, or else of its persistent parent.
  std::string parent = {};
  /// In the world while it is moving, and local otherwise.
  Vector2 position = {0, 0};
  bool isMoving = false;
  ItemOnCharacterType itemOnCharacterType = {};
  bool isFlipped = false;
  ENGINE_RECORD(LevelItemPD, parent, position, isMoving, itemOnCharacterType, isFlipped);
};

struct LevelItemOrientationHandlerPD {
  ItemOrientationType orientationType = {};
  ENGINE_RECORD(LevelItemOrientationHandlerPD, orientationType);
};

struct LevelSpriteVariantsHandlerPD {
  std::string spriteName = {};
  ENGINE_RECORD(LevelSpriteVariantsHandlerPD, spriteName);
};

struct LevelSimpleToggleableItemPD {
  int currentIndex = 0;
  ENGINE_RECORD(LevelSimpleToggleableItemPD, currentIndex);
};

struct LevelSimpleToggleableSpineItemPD {
  int currentIndex = 0;
  ENGINE_RECORD(LevelSimpleToggleableSpineItemPD, currentIndex);
};

struct LevelToggleableItemHandlerPD {
  int currentIndex = 0;
  ENGINE_RECORD(LevelToggleableItemHandlerPD, currentIndex);
};

}  // namespace game
