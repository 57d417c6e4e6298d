/*
 * Drives the library's data manager as a running game would: offline on the shipped catalogue,
 * then through requests to a test cloud, relaunches, pauses and installed apps. A test that needs
 * an answer offers a catalogue to the cloud, calls ComeOnline, and then compares the manager's
 * state, log lines and stored file with what the cloud recorded. A relaunch carries over only the
 * stored file and settings, so what a later start should find must be written before it.
 */
#include "features/library/data/library_data_manager.h"

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "features/addressables/addressables_manager.h"
#include "features/library/data/library_test_catalogue.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/store_links.h"
#include "framework/utils/stored_data.h"
#include "framework/windows/window_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

// Reads Instance anew at each call, so a test can go on using it after Relaunch without holding on
// to an earlier manager.
LibraryDataManager& Library() { return *LibraryDataManager::Instance; }

std::string CatalogueFile() { return LibraryDataManager::GetKey(LibraryDataManager::DATA_FILE_NAME_KEY); }

class LibraryDataManagerTest : public CloudTest {
 protected:
  /// Lets the cloud client send what needs the device's state, and waits for the library's request to be answered.
  void ComeOnline() {
    // The sync notice below makes sense only once the user can use the cloud, so this wait comes
    // first. The last wait ends when the refresh has ended, whether it brought a new catalogue,
    // found the held one up to date or failed to parse the answer.
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
    WaitUntil([] { return Library().IsReady(); });
  }

  int LibraryRequests() const {
    const std::vector<std::string> ops = _cloud.GetOps();
    return static_cast<int>(std::ranges::count(ops, "getLibrary"));
  }

  // Searches from the newest call back and returns only the inner library_data object. Without a
  // request the result is a JSON null, on which at() throws and contains() is false.
  Json LastLibraryRequest() const {
    for (const auto& calls = _cloud.GetCalls(); const auto& call : std::views::reverse(calls)) {
      if (call.op == "getLibrary") return Json::parse(call.payload).at("library_data");
    }
    return nullptr;
  }
};

TEST_F(LibraryDataManagerTest, OfflineItHoldsTheShippedCatalogueAndIsAFeatureOfItsOwn) {
  ASSERT_TRUE(LibraryDataManager::Instance);
  EXPECT_EQ(Library().GetFeatureType(), AddressablesFeatureType::Library);
  EXPECT_EQ(Library().GetFeatureKey(), "AF_Library");
  EXPECT_TRUE(std::ranges::find(*AddressablesManager::Features, Ref<AddressablesFeatureBase>(&Library())) !=
              (*AddressablesManager::Features).end());

  const Shared<LibraryData> catalogue = Library().CurrentLibraryData;
  ASSERT_TRUE(catalogue);
  const Shared<LibraryGame> bakery = catalogue->GetGame(101);
  ASSERT_TRUE(bakery);
  EXPECT_EQ(catalogue->GetLocalizationText(bakery->displayNameKey), "Tavro Bakery");
  EXPECT_EQ(bakery->GetBundleId(), "land.tavro.bakery");
  EXPECT_EQ(Library().GetCurrentGame()->id, SettingsManager::MainSettings().gameId);
  const Shared<LibraryGame> featured = catalogue->GetFeaturedGame();
  ASSERT_TRUE(featured);
  EXPECT_TRUE(catalogue->GetGame(featured->id));
  for (const int id : catalogue->relatedGames) EXPECT_TRUE(catalogue->GetGame(id)) << id;
  // A catalogue is held from the start, but readiness means that a refresh has ended, so it can't
  // stand in for a check that data is there.
  EXPECT_FALSE(Library().IsReady()) << "no refresh has ended";
}

TEST_F(LibraryDataManagerTest, TheShippedCatalogueNamesOnlyPicturesAndTrailersThatTheGameShips) {
  const LibraryData& catalogue = *Library().CurrentLibraryData;
  std::vector<std::string> pictures;
  for (const Shared<LibraryGame>& game : catalogue.games) {
    pictures.insert(pictures.end(), {game->coverPhotoUrl, game->roundUrl, game->regularUrl, game->iconUrl});
    for (const LibraryGame::Content& item : game->content)
      pictures.insert(pictures.end(), {item.coverPhotoUrl, item.roundUrl, item.regularUrl});
    if (!game->videoUrl.empty()) {
      EXPECT_TRUE(RemoteAssetsManager::FindShippedVideo(game->videoUrl)) << game->videoUrl;
    }
  }
  for (const LibrarySection& section : catalogue.regularStructure->sections) {
    pictures.insert(pictures.end(), {section.iconUrl, section.headerUrl, section.headerTileUrl, section.footerUrl,
                                     section.footerTileUrl});
  }
  // Empty addresses are allowed and skipped. The others must pass two checks, since an address can
  // have the shipped form while no asset stands behind it.
  for (const std::string& url : pictures) {
    if (url.empty()) continue;
    EXPECT_TRUE(RemoteAssetsManager::IsShippedMediaAddress(url)) << url;
    EXPECT_TRUE(Content::Exists(url)) << url;
  }
}

TEST_F(LibraryDataManagerTest, InstalledGamesAreThoseTheDeviceFindsAndStayKnownUntilTheCachesClear) {
  const int running = SettingsManager::MainSettings().gameId;
  EXPECT_TRUE(Library().IsGameInstalled(running));
  EXPECT_FALSE(Library().IsGameInstalled(101));
  for (const int id : {1000001, 1999999}) EXPECT_FALSE(Library().IsGameInstalled(id)) << id;
  EXPECT_FALSE(Library().IsGameInstalled(1000000)) << "a plain id that the catalogue lacks";
  EXPECT_FALSE(Library().IsGameInstalled(2000000));
  EXPECT_FALSE(Library().IsGameBundleInstalled(101));

  // The questions above have already filled the installation cache, so this package stays
  // unnoticed until the caches clear.
  InstallApp(AppManifest{.package = "land.tavro.bakery"});
  const Shared<const std::vector<int>> installed = Library().GetInstalledGames();
  EXPECT_FALSE(Library().IsGameInstalled(101)) << "the answer is kept";
  EXPECT_EQ(Library().GetInstalledGames(), installed) << "the same list";
  // Coming back from the background empties the caches, and the next question builds a new list.
  // The one handed out before is not altered, so a holder of it sees no game appear halfway.
  Pause();
  Resume();
  EXPECT_TRUE(Library().IsGameInstalled(101));
  EXPECT_THAT(*Library().GetInstalledGames(), ElementsAre(running, 101));
  EXPECT_THAT(*installed, ElementsAre(running)) << "a list handed out before stays as it was";
}

TEST_F(LibraryDataManagerTest, AnInstalledGameLaunchesAndAnotherOpensItsStorePage) {
  // The login's state sync empties the installation caches; it must not come in the middle.
  WaitUntil([] { return User::CanUseCloud(); });
  InstallApp(AppManifest{.package = "land.tavro.garden", .program = "/bin/true"});
  // Without this a list made before the install could still answer, and game 102 would go to its
  // store page.
  Library().ClearInstalledGamesCache();
  std::vector<bool> finished;
  // The four calls below share this callback, so finished holds their results in order: started,
  // store page opened, unknown id, failed start.
  const Callback<bool> onFinish(TheRun(), [&](bool ok) { finished.push_back(ok); });

  Library().OpenGame(102, false, {}, onFinish);
  EXPECT_THAT(GetShell().startedPackages, ElementsAre("land.tavro.garden"));
  EXPECT_TRUE(Library().IsAboutToLaunchOtherGame);

  Library().OpenGame(104, false, {}, onFinish);
  Step();
  ASSERT_FALSE(GetShell().addresses.empty());
  EXPECT_NE(GetShell().addresses.back().find("land.tavro.trains"), std::string::npos) << GetShell().addresses.back();

  Library().OpenGame(777, false, {}, onFinish);
  // An unknown id logs twice, once from the lookup and once from OpenGame, and still answers the
  // callback with false.
  EXPECT_EQ(ExpectError("No game found for gameId[777]"), 1);
  EXPECT_EQ(ExpectError("OpenGame: game is null for gameId[777]"), 1);

  // The caches stay as they are, so game 102 still counts as installed and OpenGame tries to start
  // it. The flag is reset by hand because the first launch left it true.
  UninstallApp("land.tavro.garden");
  Library().IsAboutToLaunchOtherGame = false;
  Library().OpenGame(102, false, {}, onFinish);
  EXPECT_FALSE(Library().IsAboutToLaunchOtherGame) << "still known as installed, but it did not start";
  EXPECT_THAT(finished, ElementsAre(true, true, false, false));
}

TEST_F(LibraryDataManagerTest, TheStorePageWaitsForTheParentalGate) {
  std::vector<bool> finished;
  const size_t opened = GetShell().addresses.size();
  Library().OpenGame(104, true, {}, {TheRun(), [&](bool ok) { finished.push_back(ok); }}, "test");
  Step(2);
  EXPECT_EQ(GetShell().addresses.size(), opened) << "nothing opens before a grown-up answers";
  EXPECT_TRUE(finished.empty());
}

TEST_F(LibraryDataManagerTest, ContentForAnotherGameNeedsItsSchemeEvenWhenItIsInstalled) {
  Json document = TestCatalogue({30});
  // TestCatalogue puts the urlScheme in the ios entry alone, so this leaves game 30 with a package
  // to find but no scheme.
  document["games"][0]["platforms"].erase("ios");
  Library().CurrentLibraryData = MakeShared<LibraryData>(FromJson<LibraryData>(document.dump()));
  InstallApp(AppManifest{.package = "test.game30"});
  std::vector<bool> finished;
  // Content to hand over is what calls for the scheme. With an empty {} an installed game starts
  // by its package, as game 102 does.
  Library().OpenGame(30, false, AppContentData{.actionType = AppContentData::ActionType::GoToGameplay},
                     {TheRun(), [&](bool ok) { finished.push_back(ok); }});
  EXPECT_EQ(ExpectError("urlScheme is null or empty for gameId[30]"), 1);
  EXPECT_THAT(finished, ElementsAre(false));
}

TEST_F(LibraryDataManagerTest, ADownloadedCatalogueReplacesTheHeldOneAndIsKeptForTheNextStart) {
  _cloud.OfferLibrary(TestCatalogue({101, 555}, {{"dateModified", "d1"}, {"cmsVersion", 4}}).dump());
  const Shared<LibraryData> shipped = Library().CurrentLibraryData;
  ComeOnline();
  EXPECT_NE(Library().CurrentLibraryData, shipped);
  EXPECT_TRUE(Library().CurrentLibraryData->GetGame(555));
  EXPECT_TRUE(WasLogged("Downloaded new library json! cms_version[4] dateModified[d1]"));
  EXPECT_EQ(LastLibraryRequest(), Json({{"date_modified", ""}})) << "the shipped one has no date; nothing was stored";
  EXPECT_TRUE(FileManager::instance->TryLoadTextFile(CatalogueFile()));

  Relaunch();
  EXPECT_TRUE(Library().CurrentLibraryData->GetGame(555)) << "from the file";
  ComeOnline();
  // The date comes from the file read at the relaunch. It equals the date on offer, d1, so the
  // answer carries no catalogue.
  EXPECT_EQ(LastLibraryRequest().at("date_modified"), "d1");
  EXPECT_TRUE(WasLogged("message[ALREADY_UP_TO_DATE]"));
}

TEST_F(LibraryDataManagerTest, ARequestTellsOfChangedSettingsAndANewCataloguesPicturesGoToTheCleanUp) {
  const std::string countryKey = LibraryDataManager::GetKey(LibraryDataManager::LAST_COUNTRY_CODE_REQUEST_KEY);
  _cloud.OfferLibrary(TestCatalogue({101, 555}, {{"dateModified", "d1"}}).dump());
  ComeOnline();
  EXPECT_FALSE(LastLibraryRequest().contains("did_user_change_settings")) << "nothing was stored before";
  EXPECT_TRUE(Library().GetRequiredTextureNames().empty()) << "handed over with the new catalogue";
  EXPECT_EQ(StoredSettings::GetString(countryKey), LocalizationInfo::GetLanguageCodeAndCountryCode().country);

  // Changed between two starts, the stored country no longer matches the device's, which the next
  // request reports as changed settings.
  StoredSettings::SetString(countryKey, "zz");
  Relaunch();
  ComeOnline();
  EXPECT_EQ(LastLibraryRequest().value("did_user_change_settings", false), true);
  EXPECT_TRUE(WasLogged("message[ALREADY_UP_TO_DATE]"));
  EXPECT_EQ(StoredSettings::GetString(countryKey), "zz") << "an answer without a catalogue stores nothing";
  const std::string picture = RemoteAssetsManager::Instance->GetTextureNameForUrl("https://media.test/555_regular.png");
  EXPECT_TRUE(Library().GetRequiredTextureNames().contains(picture)) << "marked, and kept while the date stays";
}

TEST_F(LibraryDataManagerTest, ABadCatalogueIsLoggedAndTheHeldOneStays) {
  // Valid JSON, but games is a number where a list belongs, so the reading fails after the
  // download has succeeded. Neither the held catalogue nor the file may change.
  _cloud.OfferLibrary(R"({"games": 5, "dateModified": "d2"})");
  const Shared<LibraryData> shipped = Library().CurrentLibraryData;
  ComeOnline();
  EXPECT_EQ(ExpectError("Failed to parse libraryJson["), 1);
  EXPECT_EQ(Library().CurrentLibraryData, shipped);
  EXPECT_FALSE(FileManager::instance->TryLoadTextFile(CatalogueFile()));
}

TEST_F(LibraryDataManagerTest, AResumeAsksAgainOnlyHalfAnHourAfterTheLastRequest) {
  ComeOnline();
  const int asked = LibraryRequests();
  Pause();
  Resume();
  WaitForNetwork();
  Step(5);
  EXPECT_EQ(LibraryRequests(), asked);
  EXPECT_FALSE(Library().IsDownloadEverythingInProgress());

  // The request went out on the first frame. One long frame ends a second short of half an hour after it, and
  // another reaches it.
  constexpr double kHalfAnHour = LibraryDataManager::ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION;
  ASSERT_LT(Time::GetRealTime(), 60);
  // With 20 seconds gone and a wait of 1800, this frame lasts 1800 - 1 - 20 = 1779 seconds and the
  // clock reads 1799. The one-second step further down takes it to the limit.
  GetApp().Step(kHalfAnHour - 1 - Time::GetRealTime());
  Pause();
  Resume();
  Step(5);
  EXPECT_EQ(LibraryRequests(), asked);
  GetApp().Step(1);
  Pause();
  Resume();
  WaitUntil([&] { return LibraryRequests() == asked + 1; });
  WaitUntil([] { return !Library().IsDownloadEverythingInProgress(); });
}

TEST_F(LibraryDataManagerTest, TheNumberOfGamesIsExactUpToFiftyAndInTensAbove) {
  struct Case {
    int games;
    std::string plain;
    std::string withPlus;
  };
  // Up to fifty the count is exact. Above it the last digit is cut to zero, not rounded, so 57
  // gives 50 and 123 gives 120.
  for (const Case& test : std::vector<Case>{{50, "50", "50"}, {57, "50", "+50"}, {123, "120", "+120"}}) {
    Library().CurrentLibraryData =
        MakeShared<LibraryData>(FromJson<LibraryData>(TestCatalogue(Range(1, test.games)).dump()));
    EXPECT_EQ(Utils::GetGamesAmountToView(false), test.plain) << test.games;
    EXPECT_EQ(Utils::GetGamesAmountToView(true), test.withPlus) << test.games;
  }
  Library().CurrentLibraryData = nullptr;
  EXPECT_EQ(Utils::GetGamesAmountToView(true), "+50");
  EXPECT_EQ(ExpectError("LibraryDataManager.Instance.CurrentData is null!"), 1);
}

TEST_F(LibraryDataManagerTest, ANewBuildStartsFromTheShippedCatalogue) {
  FileManager::instance->SaveTextFile(CatalogueFile(), TestCatalogue({555}).dump());
  // One below the running build's number, so the next start takes itself for a new build. Both
  // this and the file must be stored before the relaunch, when they are read.
  StoredSettings::SetInt(LibraryDataManager::GetKey(LibraryDataManager::LAST_BUILD_NUMBER_KEY),
                         SettingsManager::MainSettings().bundleVersionCode - 1);
  Relaunch();
  EXPECT_TRUE(Library().CurrentLibraryData->GetGame(101));
  EXPECT_FALSE(FileManager::instance->TryLoadTextFile(CatalogueFile()));
}

}  // namespace
}  // namespace mivo
