/*
 * Registers the marker areas, and with them the fields that hold their settings.
 */
#include "game/level/areas/special/marker_areas.h"

namespace game {

REGISTER_COMPONENT(LevelPlantPotSeedingArea, LevelConsumerAreaBase);
REGISTER_COMPONENT(LevelTargetsArea, LevelConsumerAreaBase, _targets);
REGISTER_COMPONENT(LevelWallArea, LevelAreaBase);
REGISTER_COMPONENT(LevelItemAreaBase, LevelAreaBase, _itemAreaLayer);
// This one and the two after it list no field, as their layer is registered with
// LevelItemAreaBase.
REGISTER_COMPONENT(LevelItemFloorArea, LevelItemAreaBase);
REGISTER_COMPONENT(LevelItemWallArea, LevelItemAreaBase);
REGISTER_COMPONENT(LevelItemWallFloorArea, LevelItemAreaBase);

}  // namespace game
