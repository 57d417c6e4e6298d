#pragma once

#include "game/animations/hints/level_hint_bubble_targets.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// Which things suggest which others.
class LevelHintBubbleData : public DataAsset {
  ENGINE_TYPE(LevelHintBubbleData);

 public:
  struct SubMatch {
    int subMatchId = 0;
    /// The first is the one shown.
    std::vector<PDPrefabReference> items;
    ENGINE_RECORD(SubMatch, subMatchId, items);
  };
  struct Match {
    int matchId = 0;
    std::vector<SubMatch> subMatches;
    ENGINE_RECORD(Match, matchId, subMatches);
  };
  struct TypeData {
    LevelHintBubbleType type = LevelHintBubbleType::None;
    std::vector<Match> matches;
    ENGINE_RECORD(TypeData, type, matches);
  };

  /// Of two with the same id, the later.
  static std::optional<Match> TryGetValue(LevelHintBubbleType type, int matchId);
  static std::optional<Match> TryGetValue(const ILevelHintBubbleTarget& target);

  std::vector<TypeData> dataList;
};

}  // namespace game
