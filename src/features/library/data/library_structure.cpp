/*
 * Works out on demand which kinds of rows show a game, and how the featured games are sorted, and
 * keeps both results. Rows changed after a game's first query do not alter its answer.
 */
#include "features/library/data/library_structure.h"

#include "features/library/data/library_utils.h"

namespace mivo {

const std::set<LibrarySection::Type>& LibraryStructureBase::GetGameSectionTypes(int gameId) const {
  const auto [found, isNew] = _gamesSectionTypes.try_emplace(gameId);
  if (isNew) {
    for (const LibrarySection& section : sections) {
      const LibrarySection::Type type = section.GetSectionType();
      if (type != LibrarySection::Type::None && section.ContainsGame(gameId)) found->second.insert(type);
    }
  }
  // An empty set is kept too, so a game found in no row is not searched for again. References into
  // the map outlast later insertions.
  return found->second;
}

const std::vector<SortType>& LibraryRegularStructure::Featured::GetSortTypes() const {
  if (!_sortTypes) _sortTypes = LibraryUtils::ParseSortTypes(sortBy);
  return *_sortTypes;
}

}  // namespace mivo
