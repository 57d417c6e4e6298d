#pragma once

#include "engine/render/sprite.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

ENGINE_ENUM(LevelCraftingToolType, None, Scissors, IceCreamBursh);
/// A material, named after the tool that works it.
ENGINE_ENUM(LevelCraftingType, None, Scissors_Cardboard, Scissors_Bottle, Scissors_Ribbon, IceCreamBursh_Cone);

LevelCraftingToolType GetToolType(LevelCraftingType type);

/// What a tool makes of each material.
class LevelCraftingDataItem : public DataAsset {
  ENGINE_TYPE(LevelCraftingDataItem);

 public:
  struct Result {
    LevelCraftingType type = LevelCraftingType::None;
    /// For the menu's button.
    Shared<Sprite> hudThumb;
    std::vector<PDPrefabReference> outcomes;
    ENGINE_RECORD(Result, type, hudThumb, outcomes);

    /// Null for a bad index or a blank entry.
    Ref<PDPrefab> GetOutcomePrefab(int index) const;
  };

  /// Null when the tool cannot work it. Of two results for one material, the later.
  const Result* TryGetCraftingOutcomes(LevelCraftingType type) const;

  LevelCraftingToolType toolType = LevelCraftingToolType::None;
  std::vector<Result> results;
};

}  // namespace game
