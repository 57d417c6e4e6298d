#pragma once

#include "features/library/data/library_game.h"
#include "features/library/data/library_structure.h"
#include "framework/localization/keyed_texts.h"
#include "framework/mivo.h"

namespace mivo {

/// The library's catalogue: the maker's games with their pictures and store entries, the screen's layout, and its
/// texts in one language. Read from the server's document, then made to fit this game and this store by `Init`.
///
/// Games are shared: a screen that shows one keeps it alive after a newer catalogue has replaced this one.
struct LibraryData {
  struct LocalizationText {
    std::string key;
    std::string value;

    ENGINE_RECORD(LocalizationText, key, value);
  };

  static constexpr std::string_view FEATURED_GAME_INDEX_KEY = "MivoCore_Library_LibraryData_FeaturedGameIndex";
  static constexpr std::string_view FEATURED_GAME_CHANGED_TIME_KEY =
      "MivoCore_Library_LibraryData_FeaturedGameChangedTime";
  static constexpr int64_t DEFAULT_ROTATION_INTERVAL = 1800;

  Shared<LibraryRegularStructure> regularStructure;
  std::vector<Shared<LibraryGame>> games;
  std::vector<LocalizationText> localizationTexts;
  std::string languageCode;
  std::string countryCode;
  std::string dateModified;
  int cmsVersion = 0;
  std::vector<int> relatedGames;
  std::vector<int> top10Games;
  std::vector<int> top10GamesFallback;
  std::string countryLocalizedName;

  ENGINE_RECORD(LibraryData, regularStructure, games, localizationTexts, languageCode, countryCode, dateModified,
                cmsVersion, relatedGames, top10Games, top10GamesFallback, countryLocalizedName);

  /// Right after reading: fits the running game's entry to its settings, drops what this store cannot offer, and
  /// fills the rows. `ignoreTimers` starts the featured rotation again, as a new catalogue from the server does.
  void Init(bool ignoreTimers);

  /// Null, with a log, for an id that it does not list.
  Shared<LibraryGame> GetGame(int gameId) const;
  /// Rotates first when its time has come.
  Shared<LibraryGame> GetFeaturedGame();
  void RefreshSectionsIfNeeded();
  int64_t GetFeaturedGameRotationInterval() const;
  bool ShouldRecalculateFeaturedGame();

  /// Null for any kind but `Regular`.
  const LibraryStructureBase* GetStructure(LibraryType type) const;
  /// A text of the catalogue; else the fallback when one is given, else the key itself.
  std::string GetLocalizationText(std::string_view key, const std::optional<std::string>& fallBackText = {}) const;
  bool ShouldUseNativeAppstore() const;

  std::optional<int> GetFeaturedGameId() const { return _featuredGameId; }

 private:
  void SyncCurrentGame();
  void RemoveGamesThatAreNotInThisPlatform();
  void BuildSections(bool refreshOnly, bool ignoreTimers);
  void ChooseFeaturedGame(int& index, bool refreshOnly);
  void SetSectionsGames(LibrarySection::Type type, const std::vector<int>& gameIds);

  mutable std::optional<std::unordered_map<int, Shared<LibraryGame>>> _hashedGames;
  mutable std::optional<KeyedTextsMap> _hashedLocalizationTexts;
  std::optional<int> _featuredGameId;
  int64_t _lastFeaturedGameChangeTime = 0;
};

}  // namespace mivo
