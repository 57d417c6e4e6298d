/*
 * Registers the asset that lists clothing items, and looks one up by its exact skin name.
 */
#include "game/level/characters/clothing/level_character_clothing_map.h"

namespace game {

REGISTER_TYPE(LevelCharacterClothingMap, DataAsset, items);

std::optional<LevelCharacterClothingMap::Item> LevelCharacterClothingMap::TryGetData(std::string_view skinName) const {
  // Searches from the back; the result is a copy, independent of the list.
  const auto found =
      std::find_if(items.rbegin(), items.rend(), [&](const Item& item) { return item.skin == skinName; });
  return found == items.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace game
