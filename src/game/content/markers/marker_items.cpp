/*
 * Registers six item classes, each under its base class and with no fields listed, since they add
 * none.
 */
#include "game/content/markers/marker_items.h"

namespace game {

REGISTER_COMPONENT(LevelCampfireFirewood, LevelItem);
REGISTER_COMPONENT(LevelIceCreamCone, LevelItem);
REGISTER_COMPONENT(LevelPopcornCup, LevelItem);
REGISTER_COMPONENT(LevelDollarBill, LevelItem);
REGISTER_COMPONENT(LevelGachaponMachineCoin, LevelItem);
REGISTER_COMPONENT(LevelBrokenAntiqueVase, LevelSimpleConsumerItemBase);

}  // namespace game
