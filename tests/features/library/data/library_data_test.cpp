/*
 * Checks how a catalogue document becomes what the library shows: rows of games, a featured game
 * that takes turns, texts, sort orders and pictures. The tests build a document on TestCatalogue
 * and pass it to Use, which makes it the manager's current catalogue and clears the installation
 * caches before Init, because the order of rows and the choice of featured game depend on what is
 * installed. The turn and the time of the last change live in stored settings, so they outlast a
 * catalogue, and one call of Use affects the next within a test.
 */
#include "features/library/data/library_data.h"

#include "engine/device/device.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_test_catalogue.h"
#include "features/library/data/library_utils.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/store_links.h"
#include "framework/utils/stored_data.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Json Sections(Json sections) { return {{"regularStructure", {{"libraryType", 1}, {"sections", std::move(sections)}}}}; }

class LibraryDataTest : public testing_support::GameTest {
 protected:
  /// Makes it the library's catalogue and initialises it, as a fresh download does with `ignoreTimers`.
  Shared<LibraryData> Use(const Json& document, bool ignoreTimers = false) {
    auto catalogue = MakeShared<LibraryData>(FromJson<LibraryData>(document.dump()));
    LibraryDataManager& manager = *LibraryDataManager::Instance;
    manager.CurrentLibraryData = catalogue;
    manager.ClearInstalledGamesCache();
    catalogue->Init(ignoreTimers);
    return catalogue;
  }

  /// As if the featured game had last turned long ago.
  static void ExpireRotation() { Utils::SetLongStoredSetting(LibraryData::FEATURED_GAME_CHANGED_TIME_KEY, 0); }

  // The package name must match the bundleId that TestCatalogue writes for the id, or the game
  // won't count as installed.
  void Install(int gameId) { InstallApp(AppManifest{.package = fmt::format("test.game{}", gameId)}); }

  static std::vector<int> GamesOf(const LibraryData& catalogue, size_t section) {
    return *catalogue.regularStructure->sections.at(section).games;
  }
};

TEST_F(LibraryDataTest, TopTenRowsTakeTheFallbackBelowTenAndAreCutToTen) {
  struct Case {
    int topCount;
    std::vector<int> shown;
  };
  // Nine ids are too few, so the fallback's first ten, 200 to 209, are taken and the nine are not
  // topped up. Ten are used as they are, and fifteen are cut to 100 to 109.
  const std::vector<Case> cases = {{9, Range(200, 10)}, {10, Range(100, 10)}, {15, Range(100, 10)}};
  for (const Case& test : cases) {
    Json document = TestCatalogue(Range(100, 15), Sections({{{"id", 1}, {"type", "Top10"}, {"titleTextKey", "top"}},
                                                            {{"id", 2}, {"type", "top10"}}}));
    document["top10Games"] = Range(100, test.topCount);
    // These ids have no entry among the games, yet they are expected in the row: an unknown id is
    // not filtered out here, unlike a listed game that the store lacks.
    document["top10GamesFallback"] = Range(200, 12);
    document["localizationTexts"] = {{{"key", "top"}, {"value", "Top 10 {0}"}}};
    const Shared<LibraryData> catalogue = Use(document);
    EXPECT_THAT(GamesOf(*catalogue, 0), ElementsAreArray(test.shown)) << test.topCount << " top-ten ids";
    EXPECT_EQ(catalogue->regularStructure->sections[0].games, catalogue->regularStructure->sections[1].games)
        << "rows of one kind share their list";
    EXPECT_THAT(catalogue->top10Games, ElementsAreArray(test.shown));
    EXPECT_EQ(catalogue->GetLocalizationText("top"), "Top 10 {0}");
    EXPECT_EQ(catalogue->countryLocalizedName, "") << "no country name to put into the title";
  }
}

TEST_F(LibraryDataTest, WithoutFeaturedCandidatesTheRelatedGamesSupplyTheFeaturedGameInTurn) {
  // Both settings are read during Init, so they must be stored first. The expired time moves the
  // turn from 7 to 8, and 8 mod 5 picks index 3, which is game 13; the stored turn stays 8 and is
  // not wrapped.
  StoredSettings::SetInt(LibraryData::FEATURED_GAME_INDEX_KEY, 7);
  ExpireRotation();
  Json document = TestCatalogue(Range(10, 5), Sections({{{"type", "RelatedGames"}}}));
  document["relatedGames"] = Range(10, 5);
  const Shared<LibraryData> catalogue = Use(document);

  EXPECT_EQ(catalogue->GetFeaturedGameId(), 13) << "(8 mod 5) mod 5 = 3";
  EXPECT_EQ(StoredSettings::GetInt(LibraryData::FEATURED_GAME_INDEX_KEY), 8);
  // A featured game taken from the related ones is left out of their row, so it isn't shown twice.
  EXPECT_THAT(GamesOf(*catalogue, 0), ElementsAre(10, 11, 12, 14));
}

TEST_F(LibraryDataTest, RelatedRowsShowTenNotInstalledFirstBesideAFeaturedGame) {
  Install(20);
  Install(21);
  Json document = TestCatalogue(Range(20, 13), Sections({{{"type", "RelatedGames"}}}));
  // Twelve related games, 20 to 31. The installed 20 and 21 go to the end before the row is cut to
  // ten, which leaves 22 to 31. Cutting first would have kept both of them.
  document["relatedGames"] = Range(20, 12);
  document["regularStructure"]["featured"] = {{"games", {32}}};
  const Shared<LibraryData> catalogue = Use(document);

  EXPECT_EQ(catalogue->GetFeaturedGameId(), 32);
  EXPECT_THAT(GamesOf(*catalogue, 0), ElementsAre(22, 23, 24, 25, 26, 27, 28, 29, 30, 31));
}

TEST_F(LibraryDataTest, InstalledFeaturedCandidatesLeaveTheTurnToTheRelatedGames) {
  Install(40);
  Install(41);
  Json document = TestCatalogue(Range(40, 5), Sections({{{"type", "RelatedGames"}}}));
  document["relatedGames"] = {42, 43, 44};
  // Both candidates are installed and fall away, so the related games supply the featured one: the
  // turn starts at 0, giving 42, and the row keeps 43 and 44.
  document["regularStructure"]["featured"] = {{"games", {40, 41}}};
  const Shared<LibraryData> catalogue = Use(document, /*ignoreTimers=*/true);

  EXPECT_THAT(catalogue->regularStructure->featured->games, ElementsAre()) << "installed ones are dropped";
  EXPECT_EQ(catalogue->GetFeaturedGameId(), 42) << "the first turn";
  EXPECT_EQ(catalogue->GetFeaturedGame()->id, 42);
  EXPECT_THAT(GamesOf(*catalogue, 0), ElementsAre(43, 44));
}

TEST_F(LibraryDataTest, TheFeaturedGameRotatesOnlyWhenItsTimeHasComeAndANewCatalogueStartsAgain) {
  Json document = TestCatalogue(Range(50, 3));
  // An interval of 0 isn't taken literally but read as 1800; with 0 the featured game would be due
  // to turn at every request.
  document["regularStructure"] = {{"featured", {{"games", {50, 51, 52}}, {"rotationInterval", 0}}}};
  const Shared<LibraryData> first = Use(document);
  EXPECT_EQ(first->GetFeaturedGameId(), 50) << "nothing stored: the first candidate";
  EXPECT_EQ(first->GetFeaturedGameRotationInterval(), 1800);

  EXPECT_EQ(Use(document)->GetFeaturedGameId(), 50) << "the time has not come";
  ExpireRotation();
  // The turn goes from 0 to 1 and the time of change is stored again. The new catalogue made next
  // therefore finds turn 1 not yet due for a change and shows 51 as well.
  EXPECT_EQ(first->GetFeaturedGame()->id, 51) << "a held catalogue rotates when asked";
  EXPECT_EQ(Use(document)->GetFeaturedGameId(), 51);
  EXPECT_EQ(Use(document, /*ignoreTimers=*/true)->GetFeaturedGameId(), 50) << "a download starts again";
}

TEST_F(LibraryDataTest, ARefreshGivesTheRowsANewListAndLeavesTheOneAViewHolds) {
  Json document = TestCatalogue(Range(60, 4), Sections({{{"type", "RelatedGames"}}}));
  document["relatedGames"] = Range(60, 4);
  const Shared<LibraryData> catalogue = Use(document);
  // Holds the list itself, as a view would, while before is a copy of its contents; comparing the
  // two shows whether the list was altered in place.
  const Shared<std::vector<int>> shown = catalogue->regularStructure->sections[0].games;
  const std::vector<int> before = *shown;
  const Shared<LibraryGame> game = catalogue->GetGame(61);

  ExpireRotation();
  catalogue->RefreshSectionsIfNeeded();
  EXPECT_NE(catalogue->regularStructure->sections[0].games, shown);
  EXPECT_EQ(*shown, before) << "what a view shows is not changed under it";
  Use(TestCatalogue({1}));
  EXPECT_EQ(game->id, 61) << "a game outlives its catalogue while a view holds it";
}

TEST_F(LibraryDataTest, TheRunningGameGetsItsOwnEntryAndGamesThisStoreLacksAreDropped) {
  Json document = TestCatalogue(
      {70, 71},
      Sections({{{"type", "New"}, {"games", {70, 71, 72, 1000001}}, {"content", {{{"id", 1}, {"gameId", 72}}}}}}));
  // Game 72 has an entry for another store only, and the bundle below has none at all. Init
  // removes both, along with their ids in rows, related games and the top ten.
  document["games"].push_back({{"id", 72}, {"platforms", {{"amazon", {{"bundleId", "test.game72"}}}}}});
  document["games"].push_back({{"id", 1000001}, {"games", {70, 71}}});
  document["relatedGames"] = {72, 70};
  document["top10GamesFallback"] = {1000001, 71};
  const Shared<LibraryData> catalogue = Use(document);

  const int running = SettingsManager::MainSettings().gameId;
  const Shared<LibraryGame> current = catalogue->GetGame(running);
  ASSERT_TRUE(current);
  EXPECT_EQ(current->GetBundleId(), SettingsManager::MainSettings().androidIdentifier);
  EXPECT_FALSE(catalogue->GetGame(72));
  EXPECT_EQ(ExpectError("No game found for gameId[72]"), 1);
  EXPECT_FALSE(catalogue->GetGame(1000001));
  EXPECT_EQ(ExpectError("No game found for gameId[1000001]"), 1);
  EXPECT_THAT(GamesOf(*catalogue, 0), ElementsAre(70, 71));
  // The content item for game 72 remains although the game is gone, so whoever shows content must
  // cope with an id that finds nothing.
  EXPECT_EQ(catalogue->regularStructure->sections[0].content.size(), 1u) << "content items stay";
  EXPECT_THAT(catalogue->relatedGames, ElementsAre(70));
  EXPECT_THAT(catalogue->top10Games, ElementsAre(71));
}

TEST_F(LibraryDataTest, SectionsReadKindsAndAppearancesByNameInAnyCaseOrByNumber) {
  const Shared<LibraryData> catalogue = Use(TestCatalogue(
      {}, Sections({{{"type", "content"}, {"template", "roundbig"}},
                    {{"type", 2}, {"template", 6}},
                    {{"type", "Shelf"}, {"template", "Wide"}, {"sortBy", {"installedRandom", "Sideways"}}}})));
  const std::vector<LibrarySection>& sections = catalogue->regularStructure->sections;
  EXPECT_EQ(sections[0].GetSectionType(), LibrarySection::Type::Content);
  EXPECT_EQ(sections[0].GetGamesAppearanceType(), LibraryGame::AppearanceType::RoundBig);
  EXPECT_EQ(sections[1].GetSectionType(), LibrarySection::Type::New);
  EXPECT_EQ(sections[1].GetGamesAppearanceType(), LibraryGame::AppearanceType::CoverPhoto);
  // Unknown names don't make the catalogue unreadable: a kind becomes None, an appearance Regular,
  // and an unknown sort is left out while the known one beside it stays.
  EXPECT_EQ(sections[2].GetSectionType(), LibrarySection::Type::None);
  EXPECT_EQ(sections[2].GetGamesAppearanceType(), LibraryGame::AppearanceType::Regular);
  EXPECT_THAT(sections[2].GetSortTypes(), ElementsAre(SortType::InstalledRandom));
}

TEST_F(LibraryDataTest, TextsFallBackToTheGivenTextElseToTheKey) {
  Json document = TestCatalogue({});
  document["localizationTexts"] = {{{"key", "play"}, {"value", "Play"}}};
  const Shared<LibraryData> catalogue = Use(document);
  EXPECT_EQ(catalogue->GetLocalizationText("play"), "Play");
  // An empty fallback that is passed differs from none at all: the first is returned silently, the
  // second gives the key back and logs an error.
  EXPECT_EQ(catalogue->GetLocalizationText("missing", ""), "") << "an empty fallback, without a log";
  EXPECT_EQ(catalogue->GetLocalizationText("missing"), "missing");
  EXPECT_EQ(ExpectError("No text found for key[missing]"), 1);
  EXPECT_EQ(catalogue->GetLocalizationText(""), "");
  EXPECT_EQ(ExpectError("key is null or empty!"), 1);
}

TEST_F(LibraryDataTest, SortsAreStableAndEachIdDrawsOneRandomKey) {
  Install(81);
  Use(TestCatalogue(Range(80, 4)));
  EXPECT_THAT(LibraryUtils::SortGameIds({80, 81, 82, 83}, {SortType::Installed}), ElementsAre(81, 80, 82, 83));
  EXPECT_THAT(LibraryUtils::SortGameIds({80, 81, 82, 83}, {SortType::Uninstalled}), ElementsAre(80, 82, 83, 81));
  // Only the installed game's place is fixed; the order of the other three is drawn at random, so
  // it isn't compared.
  EXPECT_EQ(LibraryUtils::SortGameIds({80, 81, 82, 83}, {SortType::InstalledRandom}).front(), 81);
  EXPECT_EQ(LibraryUtils::SortGameIds({80, 81, 82, 83}, {SortType::UninstalledRandom}).back(), 81);

  const std::vector<int> shuffled = LibraryUtils::SortGameIds({80, 82, 80, 83, 82, 80}, {SortType::Random});
  // Wherever two neighbours differ, the left one must not come again further on. In 80, 82, 80 the
  // first pair fails, as 80 is found once more. The final pair is left out because nothing could
  // follow it.
  for (size_t i = 1; i + 1 < shuffled.size(); ++i) {
    if (shuffled[i - 1] != shuffled[i]) {
      EXPECT_EQ(std::count(shuffled.begin() + static_cast<long>(i), shuffled.end(), shuffled[i - 1]), 0)
          << "a repeated id sorts beside itself";
    }
  }
  EXPECT_TRUE(LibraryUtils::ParseSortTypes({}).empty());
}

TEST_F(LibraryDataTest, RandomOrdersRepeatInASeededRunAndLeaveTheGamesStreamAlone) {
  std::vector<int> ids(20);
  std::iota(ids.begin(), ids.end(), 1);
  Random::Seed(5);
  // A copy of the shared stream. If sorting drew from that stream, its next number would no longer
  // equal the copy's.
  RandomStream game = Random::GetStream();
  const std::vector<int> first = LibraryUtils::SortGameIds(ids, {SortType::Random});
  EXPECT_EQ(Random::GetStream().Next(), game.Next());
  EXPECT_NE(LibraryUtils::SortGameIds(ids, {SortType::Random}), first) << "each ordering draws new keys";

  // The same seed brings back the first ordering even though another was made in between, so
  // seeding restarts the sort's own keys too.
  Random::Seed(5);
  EXPECT_EQ(LibraryUtils::SortGameIds(ids, {SortType::Random}), first);
  Random::Seed(6);
  EXPECT_NE(LibraryUtils::SortGameIds(ids, {SortType::Random}), first);
}

TEST_F(LibraryDataTest, PicturesFollowTheAppearanceAndStoreIdsMustBeNumbers) {
  Json document = TestCatalogue({90});
  document["games"][0].update({{"roundUrl", "r"}, {"coverPhotoUrl", "c"}});
  document["games"][0]["platforms"]["googlePlay"]["storeId"] = "x1";
  const Shared<LibraryGame> game = Use(document)->GetGame(90);
  using Type = LibraryGame::AppearanceType;
  EXPECT_EQ(game->GetScrollItemTextureUrl(Type::RoundBig), "r");
  EXPECT_EQ(game->GetScrollItemTextureUrl(Type::CoverPhotoBig), "c");
  EXPECT_EQ(game->GetScrollItemTextureUrl(Type::NumberedBig), "https://media.test/90_regular.png");
  EXPECT_EQ(game->GetScrollItemTextureUrl(static_cast<Type>(8)), "");
  EXPECT_EQ(ExpectError("No case found for appearanceType[8] gameId[90]"), 1);
  EXPECT_EQ(game->GetStoreID(), -1);
  EXPECT_EQ(ExpectError("Failed to parst to int! storeIdString[x1]"), 1);
  EXPECT_EQ(game->GetStoreInfo(), game->GetStoreInfo()) << "the same entry each time";
  EXPECT_EQ(game->GetAndroidListings().googlePlay.bundleId, "test.game90");
}

}  // namespace
}  // namespace mivo
