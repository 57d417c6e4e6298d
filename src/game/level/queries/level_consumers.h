#pragma once

#include <algorithm>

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

/// The live ones with their keys, sorted stably by key. Each key is worked out once.
template <class T, class GetKey>
auto SortEntriesBy(const std::vector<Ref<T>>& consumers, GetKey getKey) {
  using Entry = std::pair<std::invoke_result_t<GetKey, T&>, Ref<T>>;
  std::vector<Entry> entries;
  entries.reserve(consumers.size());
  for (const Ref<T>& consumer : consumers) {
    if (consumer) entries.emplace_back(getKey(*consumer), consumer);
  }
  const auto isBefore = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  // A registry is sorted again and again, and few of its consumers move in between, so it is nearly in order: an
  // insertion sort, which is stable too, costs little then. Where it would shift too much, the merge sort finishes.
  size_t budget = 4 * entries.size();
  for (size_t i = 1; i < entries.size(); ++i) {
    size_t j = i;
    for (; j > 0 && budget > 0 && isBefore(entries[i], entries[j - 1]); --budget) --j;
    if (budget == 0) {
      std::stable_sort(entries.begin(), entries.end(), isBefore);
      break;
    }
    std::rotate(entries.begin() + static_cast<std::ptrdiff_t>(j), entries.begin() + static_cast<std::ptrdiff_t>(i),
                entries.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  }
  return entries;
}

/// The consumers of sorted entries, in their order.
template <class T, class Entries>
void AssignFromEntries(std::vector<Ref<T>>& consumers, const Entries& entries) {
  consumers.clear();
  for (const auto& entry : entries) consumers.push_back(entry.second);
}

/// Drops the dead and sorts the rest stably. Each key is worked out once.
template <class T, class GetKey>
void SortBy(std::vector<Ref<T>>& consumers, GetKey getKey) {
  AssignFromEntries(consumers, SortEntriesBy(consumers, getKey));
}

/// In the order of `CompareConsumers`.
template <class T>
void Sort(std::vector<Ref<T>>& consumers) {
  SortBy(consumers, &GetRank);
}

}  // namespace game::LevelConsumers
