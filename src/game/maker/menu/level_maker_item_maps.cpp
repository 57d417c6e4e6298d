/*
 * Registers both menu assets with their lists; the header only declares PDPrefab, so it is
 * included here.
 */
#include "game/maker/menu/level_maker_item_maps.h"

#include "game/core/persistence/pd_prefab.h"

namespace game {

REGISTER_TYPE(LevelMakerItemCategoryMap, DataAsset, array);
REGISTER_TYPE(LevelMakerItemThumbMap, DataAsset, array);

}  // namespace game
