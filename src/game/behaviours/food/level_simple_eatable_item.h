#pragma once

#include "game/level/items/level_item.h"

namespace game {

/// An item that is always food, with white crumbs unless it is given a handler of its own.
class LevelSimpleEatableItem : public LevelItem {
  ENGINE_TYPE(LevelSimpleEatableItem);

 protected:
  void OnCreate() override;
};

}  // namespace game
