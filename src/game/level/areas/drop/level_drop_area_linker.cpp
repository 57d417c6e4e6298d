/*
 * Registers the linker together with its one setting, the drop area.
 */
#include "game/level/areas/drop/level_drop_area_linker.h"

namespace game {

REGISTER_COMPONENT(LevelDropAreaLinker, LevelConsumerAreaBase, _dropArea);

}  // namespace game
