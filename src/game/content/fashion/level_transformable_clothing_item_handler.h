#pragma once

#include "game/behaviours/transformables/level_transformable_item_handler.h"

namespace game {

/// A tap turns the item into a piece of clothing, such as a folded parcel that opens into a shirt.
class LevelTransformableClothingItemHandler : public LevelTransformableItemHandlerBase {
  ENGINE_TYPE(LevelTransformableClothingItemHandler);

 protected:
  Ref<PDPrefab> TrySpawnImplement() override;

 private:
  // Settings
  /// "Category/variant".
  std::string _clothingItemName;
};

}  // namespace game
