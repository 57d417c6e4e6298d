/*
 * Maps a crafting material to its tool, and finds what a tool's asset makes of a material and
 * which prefab an outcome index leads to. A failed lookup gives null or None, which callers have
 * to check.
 */
#include "game/behaviours/crafting/level_crafting_data_item.h"

#include "game/core/persistence/pd_prefab.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

REGISTER_TYPE(LevelCraftingDataItem, DataAsset, toolType, results);

LevelCraftingToolType GetToolType(LevelCraftingType type) {
  switch (type) {
    case LevelCraftingType::Scissors_Cardboard:
    case LevelCraftingType::Scissors_Bottle:
    case LevelCraftingType::Scissors_Ribbon: return LevelCraftingToolType::Scissors;
    case LevelCraftingType::IceCreamBursh_Cone: return LevelCraftingToolType::IceCreamBursh;
    // A new material needs a case above, or it has no tool.
    default: return LevelCraftingToolType::None;
  }
}

Ref<PDPrefab> LevelCraftingDataItem::Result::GetOutcomePrefab(int index) const {
  if (!WenzoUtils::IsValidIndex(outcomes, index, nullptr) || !outcomes[index].IsValid()) return nullptr;
  return outcomes[index].GetPDPrefab();
}

const LevelCraftingDataItem::Result* LevelCraftingDataItem::TryGetCraftingOutcomes(LevelCraftingType type) const {
  // Searching from the back finds the later of two entries. The pointer leads into results and is
  // good only until that vector changes.
  const auto found = std::ranges::find(results.rbegin(), results.rend(), type, &Result::type);
  return found == results.rend() ? nullptr : &*found;
}

}  // namespace game
