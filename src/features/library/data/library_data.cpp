/*
 * Fits a freshly read catalogue to the running game and its store, then fills the library's rows
 * and picks the featured game. Init repairs the running game's entry, filters the games and builds
 * the rows; later reads of the featured game come back through RefreshSectionsIfNeeded, which
 * rebuilds only what rotates. The rotation's index and last change time live in stored settings,
 * so they carry over from one catalogue object and one run to the next. Lookups by id go through
 * an index built on first use, which must be reset whenever the list of games changes.
 */
#include "features/library/data/library_data.h"

#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_utils.h"
#include "framework/app/game_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

/// Rows show at most this many games.
constexpr size_t kRowLength = 10;
/// The featured game takes its turn among this many of the related games.
constexpr int kRelatedFeaturedTurns = 5;

// Whole seconds, the unit of both the stored change time and the rotation interval.
int64_t NowSeconds() { return Utils::GetTimeNow() / 1000; }

// Takes out one occurrence, so a repeated id stays in once; an absent id changes nothing.
void RemoveFirst(std::vector<int>& ids, int id) {
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

void Truncate(std::vector<int>& ids, size_t length) {
  if (ids.size() > length) ids.resize(length);
}

void RemoveAll(std::vector<int>& ids, const std::unordered_set<int>& removed) {
  std::erase_if(ids, [&](int id) { return removed.contains(id); });
}

// A copy, so the caller may edit its own lists while walking it. Empty while no manager exists.
std::vector<int> InstalledGames() {
  if (!LibraryDataManager::Instance) return {};
  return *LibraryDataManager::Instance->GetInstalledGames();
}

template <class Entry>
Entry& EnsureEntry(Shared<Entry>& entry) {
  if (!entry) entry = MakeShared<Entry>();
  return *entry;
}

}  // namespace

// The order matters: the running game's entry gets its store identifier first, because the
// platform filter drops entries without one, and the rows are built last from what is left.
void LibraryData::Init(bool ignoreTimers) {
  SyncCurrentGame();
  RemoveGamesThatAreNotInThisPlatform();
  BuildSections(/*refreshOnly=*/false, ignoreTimers);
}

Shared<LibraryGame> LibraryData::GetGame(int gameId) const {
  if (!_hashedGames) {
    _hashedGames.emplace();
    // With a repeated id the first entry wins, since try_emplace leaves an existing key alone.
    for (const Shared<LibraryGame>& game : games) {
      if (game) _hashedGames->try_emplace(game->id, game);
    }
  }
  const auto found = _hashedGames->find(gameId);
  if (found == _hashedGames->end()) {
    Utils::SystemLogError(fmt::format("No game found for gameId[{}]", gameId));
    return nullptr;
  }
  return found->second;
}

Shared<LibraryGame> LibraryData::GetFeaturedGame() {
  RefreshSectionsIfNeeded();
  if (!_featuredGameId) Utils::SystemLog("Featured game was not assigned!");
  // With nothing featured this looks up id 0, which gives null unless the catalogue lists such a
  // game.
  return GetGame(_featuredGameId.value_or(0));
}

// Keeps the candidates' sorted order and the top 10 as Init left them; the featured game and the
// related row may change.
void LibraryData::RefreshSectionsIfNeeded() {
  if (ShouldRecalculateFeaturedGame()) BuildSections(/*refreshOnly=*/true, /*ignoreTimers=*/false);
}

int64_t LibraryData::GetFeaturedGameRotationInterval() const {
  const int64_t interval =
      regularStructure && regularStructure->featured ? regularStructure->featured->rotationInterval : 0;
  return interval > 0 ? interval : DEFAULT_ROTATION_INTERVAL;
}

// Reads the time from storage again on each call. With no stored time it counts from 0, so a
// rotation is due at once. The comparison is strict: with an interval of 1800, 1800 seconds are
// not enough and 1801 are.
bool LibraryData::ShouldRecalculateFeaturedGame() {
  _lastFeaturedGameChangeTime = Utils::GetLongStoredSetting(FEATURED_GAME_CHANGED_TIME_KEY, 0);
  return NowSeconds() - _lastFeaturedGameChangeTime > GetFeaturedGameRotationInterval();
}

// The pointer still belongs to this catalogue, so it must not be kept longer than the catalogue
// is.
const LibraryStructureBase* LibraryData::GetStructure(LibraryType type) const {
  if (type == LibraryType::Regular) return regularStructure.get();
  Utils::LogNoCaseFound("libraryType", type);
  return nullptr;
}

// An empty key gives an empty text even when a fallback is passed. A missing text is logged only
// when there is no fallback.
std::string LibraryData::GetLocalizationText(std::string_view key,
                                             const std::optional<std::string>& fallBackText) const {
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return "";
  }
  if (const std::string* text = FindKeyedText(localizationTexts, _hashedLocalizationTexts, key)) return *text;
  if (fallBackText) return *fallBackText;
  Utils::SystemLogError(fmt::format("No text found for key[{}]", key));
  return std::string(key);
}

bool LibraryData::ShouldUseNativeAppstore() const {
  if (Utils::IsIOS()) {
    const int major = Utils::GetIOSVersion()[0];
    if (major == 9 || major == 10) return false;
  }
  if (!regularStructure || !regularStructure->gameWindow) return false;
  return regularStructure->gameWindow->openAppStoreInApp;
}

// Writes this build's own identifiers over what the server sent, in the entry of the platform or
// store in use, and leaves the other stores' entries alone.
void LibraryData::SyncCurrentGame() {
  const GameSettings& settings = SettingsManager::MainSettings();
  Shared<LibraryGame> current;
  for (const Shared<LibraryGame>& game : games) {
    if (game && game->id == settings.gameId) {
      current = game;
      break;
    }
  }
  if (!current) {
    current = MakeShared<LibraryGame>();
    current->id = settings.gameId;
    games.push_back(current);
    // An index built earlier would not know the added entry.
    _hashedGames.reset();
  }
  LibraryGame::Platforms& platforms = EnsureEntry(current->platforms);
  if (Utils::IsIOS()) {
    LibraryGame::Platforms::IOSInfo& ios = EnsureEntry(platforms.ios);
    ios.bundleId = settings.iosIdentifier;
    ios.urlScheme = settings.schemeUrl;
    return;
  }
  if (!Utils::IsAndroid()) return;
  switch (settings.androidStore) {
    case GameSettings::AndroidStoreType::HUAWEIAppGallery: {
      LibraryGame::Platforms::AppGalleryInfo& entry = EnsureEntry(platforms.appGallery);
      entry.bundleId = settings.androidIdentifier;
      entry.storeId = settings.huaweiStoreId;
      return;
    }
    case GameSettings::AndroidStoreType::AmazonAppStore:
      EnsureEntry(platforms.amazon).bundleId = settings.androidIdentifier;
      return;
    case GameSettings::AndroidStoreType::GooglePlay:
      EnsureEntry(platforms.googlePlay).bundleId = settings.androidIdentifier;
      return;
  }
  Utils::LogNoCaseFound("appstore", settings.androidStore);
}

void LibraryData::RemoveGamesThatAreNotInThisPlatform() {
  if (!Utils::IsAndroid()) return;
  std::unordered_set<int> removed;
  std::erase_if(games, [&](const Shared<LibraryGame>& game) {
    // On Android an entry stays only if it is a single game with a package name; bundles and null
    // entries go.
    if (game && !game->IsGameBundle() && !game->GetBundleId().empty()) return false;
    if (game) removed.insert(game->id);
    return true;
  });
  // If only null entries went, the index is still right, as it never held them, and no row can
  // name them.
  if (removed.empty()) return;
  _hashedGames.reset();
  if (regularStructure && regularStructure->featured) RemoveAll(regularStructure->featured->games, removed);
  if (regularStructure) {
    for (LibrarySection& section : regularStructure->sections) RemoveAll(*section.games, removed);
  }
  RemoveAll(relatedGames, removed);
  RemoveAll(top10Games, removed);
  RemoveAll(top10GamesFallback, removed);
}

// The index starts at -1 so that the first step lands on 0. Say 3 is stored, a rotation is due and
// there are 3 candidates: it becomes 4, ChooseFeaturedGame wraps it to 1, and 1 is stored. When no
// rotation is due the same index is used again and nothing is stored.
void LibraryData::BuildSections(bool refreshOnly, bool ignoreTimers) {
  int index = ignoreTimers ? -1 : StoredSettings::GetInt(FEATURED_GAME_INDEX_KEY, -1);
  _featuredGameId.reset();
  if (ignoreTimers || ShouldRecalculateFeaturedGame()) {
    ++index;
    ChooseFeaturedGame(index, refreshOnly);
    _lastFeaturedGameChangeTime = NowSeconds();
    // Must follow ChooseFeaturedGame, which wraps the index through its reference parameter.
    StoredSettings::SetInt(FEATURED_GAME_INDEX_KEY, index);
    Utils::SetLongStoredSetting(FEATURED_GAME_CHANGED_TIME_KEY, _lastFeaturedGameChangeTime);
  } else {
    ChooseFeaturedGame(index, refreshOnly);
  }

  if (!relatedGames.empty()) {
    // Works on a copy, so the next refresh starts again from the full list.
    std::vector<int> related = relatedGames;
    RemoveFirst(related, SettingsManager::MainSettings().gameId);
    if (!related.empty()) {
      related = LibraryUtils::SortGameIds(related, {SortType::Uninstalled});
      // One more while the featured game is still to come out of them.
      Truncate(related, _featuredGameId ? kRowLength : kRowLength + 1);
      if (!_featuredGameId) {
        // Reached when the featured list gave no game. The stored index was not wrapped then and
        // goes on counting: 7 gives 7 % 5 = 2, the third related game, while with only 2 related
        // games it gives 2 % 2 = 0, the first.
        index = (index % kRelatedFeaturedTurns) % static_cast<int>(related.size());
        _featuredGameId = related[static_cast<size_t>(index)];
        // The featured game is not shown a second time in the row; 11 ids less this one leave the
        // full 10.
        RemoveFirst(related, *_featuredGameId);
      }
    }
    SetSectionsGames(LibrarySection::Type::RelatedGames, related);
  }
  if (refreshOnly) return;

  // A short list is replaced whole, not topped up: 9 games give way to the fallback list.
  if (top10Games.size() < kRowLength) top10Games = top10GamesFallback;
  Truncate(top10Games, kRowLength);
  SetSectionsGames(LibrarySection::Type::Top10, top10Games);
}

// Edits the catalogue's own candidate list: installed games are taken out for good and the sorted
// order is kept. Leaves the featured id unset when no candidate remains.
void LibraryData::ChooseFeaturedGame(int& index, bool refreshOnly) {
  // It is still -1 when no index was ever stored and no rotation is due.
  index = std::max(index, 0);
  if (!regularStructure || !regularStructure->featured) return;
  std::vector<int>& candidates = regularStructure->featured->games;
  if (candidates.empty()) return;
  for (const int installed : InstalledGames()) RemoveFirst(candidates, installed);
  if (candidates.empty()) return;
  // A refresh does not sort again, so the index steps through one steady order instead of a
  // reshuffled one.
  if (candidates.size() > 1 && !refreshOnly) {
    const std::vector<SortType>& sortTypes = regularStructure->featured->GetSortTypes();
    if (!sortTypes.empty()) candidates = LibraryUtils::SortGameIds(candidates, sortTypes);
  }
  index %= static_cast<int>(candidates.size());
  _featuredGameId = candidates[static_cast<size_t>(index)];
}

// The list is made once, at the first section of this type, and the same one is handed to each
// further match.
void LibraryData::SetSectionsGames(LibrarySection::Type type, const std::vector<int>& gameIds) {
  if (!regularStructure) return;
  Shared<std::vector<int>> shown;
  for (LibrarySection& section : regularStructure->sections) {
    if (section.GetSectionType() != type) continue;
    if (!shown) {
      shown = MakeShared<std::vector<int>>(gameIds);
      Truncate(*shown, kRowLength);
    }
    section.SetGames(shown);
  }
}

}  // namespace mivo
