/*
 * Answers which prefab results from combining two others, by guid and in either order. The first
 * lookup loads the recipe assets and flattens them into one table shared by later lookups.
 * Incomplete recipe entries are logged and left out, so the rest still work.
 */
#include "game/level/scene_data/level_recipes.h"

#include "framework/utils/logging.h"
#include "game/core/persistence/pd_prefab.h"

namespace game {

namespace {

constexpr std::string_view kRecipesFolder = "Level/RecipesAssets";

using GuidPair = std::pair<std::string, std::string>;

/// Each pair is held with the lesser guid first.
PerRun<std::optional<std::map<GuidPair, std::string>>> outcomes;

/// Logs what is missing under the given names.
bool IsSet(const LevelRecipe& recipe, const std::optional<PDPrefabReference>& reference, std::string_view name,
           std::string_view guidName) {
  if (!reference) {
    Utils::SystemLogError(fmt::format("{} {} is null!", recipe.GetName(), name));
  } else if (!reference->IsValid()) {
    Utils::SystemLogError(fmt::format("{} {} is null or empty!", recipe.GetName(), guidName));
  }
  return reference && reference->IsValid();
}

// The quiet counterpart of IsSet: an unset or invalid reference gives null without a log.
Ref<PDPrefab> PrefabOf(const std::optional<PDPrefabReference>& reference) {
  return reference && reference->IsValid() ? reference->GetPDPrefab() : nullptr;
}

}  // namespace

REGISTER_TYPE(LevelRecipe, DataAsset, item, results);

Ref<PDPrefab> LevelRecipe::Result::GetWithItemPrefab() const { return PrefabOf(withItem); }
Ref<PDPrefab> LevelRecipe::Result::GetOutcomePrefab() const { return PrefabOf(outcome); }

void LevelRecipesData::InitCollectionIfNeeded() {
  if (outcomes) return;
  // The table exists from here on, so a folder with no usable recipes is not loaded again at the
  // next lookup.
  auto& table = outcomes.emplace();
  for (const Shared<LevelRecipe>& recipe : Resources::LoadAll<LevelRecipe>(kRecipesFolder)) {
    // Without its item a recipe is skipped whole, whereas a bad result below loses just that
    // result.
    if (!IsSet(*recipe, recipe->item, "recipe.item", "prefabGuid")) continue;
    for (const LevelRecipe::Result& result : recipe->results) {
      if (IsSet(*recipe, result.withItem, "result.withItem", "result.withItem.prefabGuid") &&
          IsSet(*recipe, result.outcome, "result.outcome", "result.outcome.prefabGuid")) {
        // The guids "b2" and "a1" are stored under ("a1", "b2"), whichever of them is the recipe's
        // item. If two recipes share a pair, the one loaded later replaces the outcome.
        table[std::minmax(recipe->item->prefabGuid, result.withItem->prefabGuid)] = result.outcome->prefabGuid;
      }
    }
  }
}

std::optional<std::string> LevelRecipesData::TryGetRecipeOutcome(const std::string& item1PrefabGuid,
                                                                 const std::string& item2PrefabGuid) {
  InitCollectionIfNeeded();
  // Must order the pair as the table does, or half of the lookups would miss.
  const auto found = outcomes->find(GuidPair(std::minmax(item1PrefabGuid, item2PrefabGuid)));
  return found == outcomes->end() ? std::nullopt : std::optional(found->second);
}

}  // namespace game
