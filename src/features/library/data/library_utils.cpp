/*
 * Reads sort types from their names and orders game ids by them. SortGameIds gives each position a
 * list of keys, one per accepted sort type, and then sorts positions by comparing those lists.
 * Installation is looked up through the data manager, at most once per id in a sort.
 */
#include "features/library/data/library_utils.h"

#include "engine/core/named_random.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/json_access.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

constexpr int kLast = std::numeric_limits<int>::max();

}  // namespace

// Keeps the order of the names, and repeats as well, since the order decides which sort type
// weighs more.
std::vector<SortType> LibraryUtils::ParseSortTypes(const std::vector<std::string>& names) {
  std::vector<SortType> types;
  for (const std::string& name : names) {
    const SortType type = Utils::GetEnumFromString(name, SortType::None);
    if (type != SortType::None && EnumTable::Of<SortType>().NumberOf(ToString(type), false)) types.push_back(type);
  }
  return types;
}

std::vector<int> LibraryUtils::SortGameIds(const std::vector<int>& gameIds, const std::vector<SortType>& sortTypes) {
  std::optional<RandomStream> random;
  // Keys of every id by sort type, drawn once per id so that a repeated id sorts beside itself.
  std::vector<std::vector<int>> keys(gameIds.size());
  std::unordered_map<int, int> randomKeys;
  std::unordered_map<int, bool> installed;
  const auto isInstalled = [&](int id) {
    const auto [found, isNew] = installed.try_emplace(id);
    if (isNew) found->second = IsGameInstalled(id);
    return found->second;
  };
  const auto randomKey = [&](int id) {
    const auto [found, isNew] = randomKeys.try_emplace(id);
    if (isNew) {
      // From a stream of the library's own, so that ordering the games leaves the game's own stream alone.
      if (!random) random.emplace(Random::GetNamedStream("LibrarySort").Next());
      found->second = random->Range(0, kLast);
    }
    return found->second;
  };
  std::vector<SortType> applied;
  for (const SortType type : sortTypes) {
    switch (type) {
      case SortType::Random:
      case SortType::Installed:
      case SortType::Uninstalled:
      case SortType::InstalledRandom:
      case SortType::UninstalledRandom: applied.push_back(type); break;
      default: Utils::LogNoCaseFound("sortType", type); break;
    }
  }
  for (size_t i = 0; i < gameIds.size(); ++i) {
    const int id = gameIds[i];
    for (const SortType type : applied) {
      switch (type) {
        case SortType::Random: keys[i].push_back(randomKey(id)); break;
        case SortType::Installed: keys[i].push_back(isInstalled(id) ? 0 : 1); break;
        case SortType::Uninstalled: keys[i].push_back(isInstalled(id) ? 1 : 0); break;
        // Ids outside the wanted group share kLast, which leaves them level so that the next sort
        // type decides. With InstalledRandom then UninstalledRandom, an installed id whose draw is
        // 40 gets {40, kLast} and an uninstalled one whose draw is 7 gets {kLast, 7}: the
        // installed id comes first, and each group is shuffled within itself.
        case SortType::InstalledRandom: keys[i].push_back(isInstalled(id) ? randomKey(id) : kLast); break;
        case SortType::UninstalledRandom: keys[i].push_back(isInstalled(id) ? kLast : randomKey(id)); break;
        default: break;
      }
    }
  }
  std::vector<size_t> order(gameIds.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Key lists compare from the front, and all have the same length. Without accepted sort types
  // they are all empty, so the stable sort returns the ids in their given order. Sorting indices
  // instead of ids keeps each position tied to its keys.
  std::ranges::stable_sort(order, [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<int> sorted;
  sorted.reserve(order.size());
  for (const size_t index : order) sorted.push_back(gameIds[index]);
  return sorted;
}

bool LibraryUtils::IsGameInstalled(int gameId) {
  return LibraryDataManager::Instance && LibraryDataManager::Instance->IsGameInstalled(gameId);
}

}  // namespace mivo
