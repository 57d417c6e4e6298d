#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// What one item makes when it is combined with others. These assets live under Level/RecipesAssets.
class LevelRecipe : public DataAsset {
  ENGINE_TYPE(LevelRecipe);

 public:
  struct Result {
    std::optional<PDPrefabReference> withItem;
    std::optional<PDPrefabReference> outcome;

    ENGINE_RECORD(Result, withItem, outcome);

    Ref<PDPrefab> GetWithItemPrefab() const;
    Ref<PDPrefab> GetOutcomePrefab() const;
  };

  std::optional<PDPrefabReference> item;
  std::vector<Result> results;
};

namespace LevelRecipesData {
void InitCollectionIfNeeded();
/// The template guid of what the two make, in either order.
std::optional<std::string> TryGetRecipeOutcome(const std::string& item1PrefabGuid, const std::string& item2PrefabGuid);
}  // namespace LevelRecipesData

}  // namespace game
