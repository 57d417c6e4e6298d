#pragma once

#include "features/library/data/library_section.h"
#include "framework/mivo.h"

namespace mivo::LibraryUtils {

/// Names in any letter case; `None` and names that mean nothing are left out.
std::vector<SortType> ParseSortTypes(const std::vector<std::string>& names);
/// A stable ordering: earlier sort types weigh more, and ties keep their order. Each id draws its random key once.
std::vector<int> SortGameIds(const std::vector<int>& gameIds, const std::vector<SortType>& sortTypes);
/// False while the library has not started.
bool IsGameInstalled(int gameId);

}  // namespace mivo::LibraryUtils
