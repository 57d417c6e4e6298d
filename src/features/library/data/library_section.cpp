/*
 * Turns a row's catalogue texts into enums and its game list into a set, each on first use and
 * kept from then on. Later edits to the texts therefore go unseen, while SetGames drops the set
 * along with the old list.
 */
#include "features/library/data/library_section.h"

#include "features/library/data/library_utils.h"
#include "framework/utils/json_access.h"

namespace engine {

// Null leaves the value as it was. The integer 3 becomes "3", and Write later puts it out as text,
// not as a number.
void Codec<mivo::LibraryEnumText>::Read(const DataReader& data, mivo::LibraryEnumText& value) {
  if (data.IsNull()) return;
  value.text = data.IsInteger() ? std::to_string(data.AsInteger()) : data.AsText();
}

void Codec<mivo::LibraryEnumText>::Write(const DataWriter& out, const mivo::LibraryEnumText& value) {
  out.SetText(value.text);
}

}  // namespace engine

namespace mivo {

LibrarySection::Type LibrarySection::GetSectionType() const {
  if (!_type) _type = Utils::GetEnumFromString(type.text, Type::None);
  return *_type;
}

LibraryGame::AppearanceType LibrarySection::GetGamesAppearanceType() const {
  if (!_gamesAppearanceType) {
    _gamesAppearanceType = Utils::GetEnumFromString(template_.text, LibraryGame::AppearanceType::Regular);
  }
  return *_gamesAppearanceType;
}

const std::vector<SortType>& LibrarySection::GetSortTypes() const {
  if (!_sortTypes) _sortTypes = LibraryUtils::ParseSortTypes(sortBy);
  return *_sortTypes;
}

bool LibrarySection::ContainsGame(int gameId) const {
  if (!_hashSetGames) _hashSetGames.emplace(games->begin(), games->end());
  return _hashSetGames->contains(gameId);
}

// ContainsGame would otherwise keep answering from the previous list. It also reads `games`
// without a null check, so a list must be given.
void LibrarySection::SetGames(Shared<std::vector<int>> gameIds) {
  games = std::move(gameIds);
  _hashSetGames.reset();
}

}  // namespace mivo
