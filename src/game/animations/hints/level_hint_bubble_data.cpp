/*
 * Looks up, in one data asset, the match for a bubble type and id.
 */
#include "game/animations/hints/level_hint_bubble_data.h"

namespace game {

REGISTER_TYPE(LevelHintBubbleData, DataAsset, dataList);

std::optional<LevelHintBubbleData::Match> LevelHintBubbleData::TryGetValue(LevelHintBubbleType type, int matchId) {
  const auto data = Resources::Load<LevelHintBubbleData>("LevelHintBubble/LevelHintBubbleData");
  if (!data) return std::nullopt;
  std::optional<Match> found;
  for (const TypeData& typeData : data->dataList) {
    for (const Match& match : typeData.matches) {
      // The scan goes on after a hit, across repeated entries of a type too, so a later match
      // overwrites an earlier one. The result is a copy, not a pointer into the asset.
      if (typeData.type == type && match.matchId == matchId) found = match;
    }
  }
  return found;
}

std::optional<LevelHintBubbleData::Match> LevelHintBubbleData::TryGetValue(const ILevelHintBubbleTarget& target) {
  return TryGetValue(target.GetHintBubbleType(), target.GetMatchID());
}

}  // namespace game
