#pragma once

#include "game/level/queries/level_consumer.h"

/// The registry of drop targets, and the one order in which they are asked.
namespace game::LevelConsumers {

inline PerRun<std::vector<Ref<ILevelConsumer>>> List;

/// A consumer's place in the order, the lesser first: those with an owner, from front to back, and then by priority.
struct Rank {
  bool isUnowned = true;
  bool hasNoDepth = true;
  int64_t distance = 0;
  int64_t deference = 0;

  auto operator<=>(const Rank&) const = default;
};

Rank GetRank(const ILevelConsumer& consumer);

/// Exactly -1 when `lhs` comes first, 1 when `rhs` does, and otherwise 0.
int CompareConsumers(const ILevelConsumer& lhs, const ILevelConsumer& rhs);

/// Drops the dead and sorts the rest stably. Each key is worked out once.
template <class T, class GetKey>
void SortBy(std::vector<Ref<T>>& consumers, GetKey getKey) {
  using Entry = std::pair<std::invoke_result_t<GetKey, T&>, Ref<T>>;
  std::vector<Entry> entries;
  entries.reserve(consumers.size());
  for (const Ref<T>& consumer : consumers) {
    if (consumer) entries.emplace_back(getKey(*consumer), consumer);
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.first < b.first; });
  consumers.clear();
  for (const Entry& entry : entries) consumers.push_back(entry.second);
}

/// In the order of `CompareConsumers`.
template <class T>
void Sort(std::vector<Ref<T>>& consumers) {
  SortBy(consumers, &GetRank);
}

}  // namespace game::LevelConsumers
