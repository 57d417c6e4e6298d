/*
 * Registers the pan's category, skin and color as its settings.
 */
#include "game/behaviours/makeup/level_makeup_data_item_handler.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupDataItemHandler, LevelConsumerAreaBase, _categoryType, _skinName, _color);

}  // namespace game
