/*
 * Turns a consumer into a sortable rank and compares two such ranks.
 */
#include "game/level/queries/level_consumers.h"

#include "game/core/sorting/sorting_element.h"

namespace game::LevelConsumers {

Rank GetRank(const ILevelConsumer& consumer) {
  Rank rank{.isUnowned = !consumer.GetEntity(), .deference = -int64_t{consumer.GetSortPriority()}};
  if (rank.isUnowned) return rank;
  if (const Ref<SortingElement> element = consumer.GetSortingElement()) {
    rank.hasNoDepth = false;
    // Negated so that the greater sorting order comes first: orders 30 and 12 give distances -30
    // and -12, and 30 leads.
    rank.distance = -element->GetSortingOrderForY();
  }
  return rank;
}

int CompareConsumers(const ILevelConsumer& lhs, const ILevelConsumer& rhs) {
  const std::strong_ordering order = GetRank(lhs) <=> GetRank(rhs);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace game::LevelConsumers
