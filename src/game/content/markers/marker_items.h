#pragma once

#include "game/level/items/level_item.h"
#include "game/level/items/level_simple_consumer_item_base.h"

namespace game {

// Items with no behaviour of their own. Other things recognise them by their class: a fire takes firewood, a cone
// holder takes cones, a machine takes its coin.

/// A log for a campfire.
class LevelCampfireFirewood : public LevelItem {
  ENGINE_TYPE(LevelCampfireFirewood);
};

/// An empty ice-cream cone, the one thing a cone holder takes.
class LevelIceCreamCone : public LevelItem {
  ENGINE_TYPE(LevelIceCreamCone);
};

/// A cup of popcorn.
class LevelPopcornCup : public LevelItem {
  ENGINE_TYPE(LevelPopcornCup);
};

/// A banknote.
class LevelDollarBill : public LevelItem {
  ENGINE_TYPE(LevelDollarBill);
};

/// The coin that a gachapon machine takes.
class LevelGachaponMachineCoin : public LevelItem {
  ENGINE_TYPE(LevelGachaponMachineCoin);
};

/// A vase in pieces, which its pieces are dragged back onto.
class LevelBrokenAntiqueVase : public LevelSimpleConsumerItemBase {
  ENGINE_TYPE(LevelBrokenAntiqueVase);
};

}  // namespace game
