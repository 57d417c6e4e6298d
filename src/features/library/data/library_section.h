#pragma once

#include "features/library/data/library_game.h"
#include "framework/mivo.h"

namespace mivo {

/// How a list of games is ordered for the player.
ENGINE_ENUM(SortType, None = 0, Random, Installed, Uninstalled, InstalledRandom, UninstalledRandom);

/// A value that the catalogue gives by name, or now and then as a number. Either way it is kept as text.
struct LibraryEnumText {
  std::string text;
};

/// One row of the library screen.
struct LibrarySection {
  ENGINE_NESTED_ENUM(Type, None = 0, Top10, New, RelatedGames, Content);

  /// A content item of a "Content" section: a piece inside one game.
  struct ContentItem {
    int id = 0;
    int gameId = 0;

    ENGINE_RECORD(ContentItem, id, gameId);
  };

  int id = 0;
  LibraryEnumText type;
  LibraryEnumText template_;
  std::vector<std::string> sortBy;
  std::string titleTextKey;
  std::string iconUrl;
  std::string headerUrl;
  std::string headerTileUrl;
  std::string footerUrl;
  std::string footerTileUrl;
  std::string addressableCustomName;
  /// Shared between the sections of one kind once the catalogue has filled them.
  Shared<std::vector<int>> games = MakeShared<std::vector<int>>();
  std::vector<ContentItem> content;

  template <class Self, class Visitor>
  static void VisitMembers(Self& self, Visitor&& visit) {
    visit("id", self.id);
    visit("type", self.type);
    visit("template", self.template_);
    visit("sortBy", self.sortBy);
    visit("titleTextKey", self.titleTextKey);
    visit("iconUrl", self.iconUrl);
    visit("headerUrl", self.headerUrl);
    visit("headerTileUrl", self.headerTileUrl);
    visit("footerUrl", self.footerUrl);
    visit("footerTileUrl", self.footerTileUrl);
    visit("addressableCustomName", self.addressableCustomName);
    visit("games", *self.games);
    visit("content", self.content);
  }
  static constexpr std::string_view kRecordName = "LibrarySection";

  /// `None` when it names no kind.
  Type GetSectionType() const;
  /// `Regular` when it names no appearance.
  LibraryGame::AppearanceType GetGamesAppearanceType() const;
  const std::vector<SortType>& GetSortTypes() const;
  bool ContainsGame(int gameId) const;
  /// Gives the row another list of games, which rows of its kind may share.
  void SetGames(Shared<std::vector<int>> gameIds);

 private:
  mutable std::optional<LibraryGame::AppearanceType> _gamesAppearanceType;
  mutable std::optional<Type> _type;
  mutable std::optional<std::vector<SortType>> _sortTypes;
  mutable std::optional<std::unordered_set<int>> _hashSetGames;
};

}  // namespace mivo

namespace engine {
template <>
struct Codec<mivo::LibraryEnumText> {
  static void Read(const DataReader& data, mivo::LibraryEnumText& value);
  static void Write(const DataWriter& out, const mivo::LibraryEnumText& value);
};
}  // namespace engine
