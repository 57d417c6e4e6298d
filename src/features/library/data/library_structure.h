#pragma once

#include "features/library/data/library_section.h"
#include "framework/mivo.h"

namespace mivo {

ENGINE_ENUM(LibraryType, None = 0, Regular = 1);

/// The layout of the library screen: its rows, top to bottom.
struct LibraryStructureBase {
  LibraryType libraryType = LibraryType::None;
  std::vector<LibrarySection> sections;

  ENGINE_RECORD(LibraryStructureBase, libraryType, sections);

  /// The kinds of the rows that show the game, `None` left out.
  const std::set<LibrarySection::Type>& GetGameSectionTypes(int gameId) const;

 private:
  mutable std::unordered_map<int, std::set<LibrarySection::Type>> _gamesSectionTypes;
};

/// The one kind of layout: rows below a featured game, with the pages of a game and of a bundle.
struct LibraryRegularStructure : LibraryStructureBase {
  struct Featured {
    /// The candidates, in the order in which they take turns.
    std::vector<int> games;
    std::string buttonTextKey;
    std::vector<std::string> sortBy;
    /// Seconds; 0 or less stands for 1800.
    int64_t rotationInterval = 0;

    ENGINE_RECORD(Featured, games, buttonTextKey, sortBy, rotationInterval);

    const std::vector<SortType>& GetSortTypes() const;

   private:
    mutable std::optional<std::vector<SortType>> _sortTypes;
  };

  struct GameWindow {
    std::string buttonTextKey;
    std::string buttonPlayTextKey;
    /// On iOS, the store's sheet inside the app.
    bool openAppStoreInApp = false;

    ENGINE_RECORD(GameWindow, buttonTextKey, buttonPlayTextKey, openAppStoreInApp);
  };

  struct GameBundleWindow {
    std::string buttonTextKey;
    std::string buttonPlayTextKey;

    ENGINE_RECORD(GameBundleWindow, buttonTextKey, buttonPlayTextKey);
  };

  Shared<Featured> featured;
  Shared<GameWindow> gameWindow;
  Shared<GameBundleWindow> gameBundleWindow;

  ENGINE_DERIVED_RECORD(LibraryRegularStructure, LibraryStructureBase, featured, gameWindow, gameBundleWindow);
};

}  // namespace mivo
