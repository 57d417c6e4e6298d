/*
 * Spawns a piece of clothing by name for the base class. The category is worked out from the name,
 * the clothing is created at this object's position, and it is then parented to the drop area that
 * holds this item, if there is one. The result is null when the name gives no category or the
 * spawn fails.
 */
#include "game/content/fashion/level_transformable_clothing_item_handler.h"

#include "game/avatars/category_type.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/utils/skin_names.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelTransformableClothingItemHandler, LevelTransformableItemHandlerBase, _clothingItemName);

Ref<PDPrefab> LevelTransformableClothingItemHandler::TrySpawnImplement() {
  const Ref<LevelDropArea> area = _levelItem->GetCurrentDropArea();
  const Ref<SceneObject> parent = area ? Ref<SceneObject>(area->GetObject()) : nullptr;
  const std::optional<CategoryType> category =
      WenzoUtils::TryGetCategoryTypeFromSkinName(_clothingItemName, true, false, this);
  if (!category) return nullptr;

  const Ref<LevelClothingItem> clothing =
      LevelClothingUtils::SpawnClothingItem(*category, _clothingItemName, GetObject().GetPosition());
  if (!clothing) return nullptr;
  clothing->GetObject().SetParent(parent);
  // Under an area the clothing sits at the area's own origin, not at the spot where it was
  // spawned.
  if (parent) clothing->GetObject().SetLocalPosition3D({});
  return clothing->GetComponent<PDPrefab>();
}

}  // namespace game
