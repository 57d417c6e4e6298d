/*
 * Drives the my-games screen from the server's answers to what a player sees and taps. The
 * constructor offers a catalogue and installs two of its games, OnLaunched answers the suggestions
 * request, and the tests then go online, open the screen and read its boxes and bars. The order
 * matters: ComeOnline comes first, WarmUp loads the content server's screen when a test wants it
 * loaded beforehand, and Open comes last. The replies are steered by the fixture's _reply and
 * _refuse, and _requests counts the calls.
 */
#include <nlohmann/json.hpp>

#include "engine/render/sprite.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/addressables/addressables_manager.h"
#include "features/carousel/list_box.h"
#include "features/carousel/list_position_ctrl.h"
#include "features/feature_screen_test.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/data/library_test_catalogue.h"
#include "features/my_games/game_on_device.h"
#include "features/my_games/my_games_manager.h"
#include "features/my_games/my_games_suggestions.h"
#include "features/my_games/my_games_suggestions_data.h"
#include "features/my_games/my_games_view.h"
#include "features/my_games/suggested_game_bar.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::CloudStandIn;
using testing_support::LoopbackServer;

// The entries cover the cases that parsing must tell apart. Game 30 is installed and 31 is not, so
// the list of 12 comes out as 31, 30; 99 is in neither the games nor the catalogue and drops out.
// The key 77 is not in the catalogue, so its list and its games entry both go.
constexpr const char* kSuggestions = R"({
  "suggestions": { "12": [30, 31, 99], "77": [31] },
  "games": { "30": { "title": "Thirty", "rating": 4, "icon_url": "USE_LIBRARY" },
             "31": { "title": "Thirty-one", "rating": 2.5, "icon_url": "" },
             "77": { "title": "Unknown", "rating": 1, "icon_url": "" } } })";

/// A catalogue of the games 12, 30, 31, 40 and this one, of which 12 and 30 are installed too; the server's
/// suggestions are what a test sets.
class MyGamesTest : public FeatureScreenTest {
 protected:
  // Each game gets picture paths of its own, such as /12_cover.png and /12_round.png. Game 100 is
  // the running one: it counts as being on the device without an InstallApp here, which is why the
  // tests expect three boxes.
  MyGamesTest() {
    Json catalogue = TestCatalogue({12, 30, 31, 40, 100});
    for (Json& game : catalogue["games"]) {
      const int id = game["id"].get<int>();
      game["coverPhotoUrl"] = ServePicture(fmt::format("/{}_cover.png", id));
      game["roundUrl"] = ServePicture(fmt::format("/{}_round.png", id));
    }
    _cloud.OfferLibrary(catalogue.dump());
    InstallApp(AppManifest{.package = "test.game12"});
    InstallApp(AppManifest{.package = "test.game30"});
  }
  void OnLaunched() override {
    FeatureScreenTest::OnLaunched();
    _cloud.Handle("game-suggestions", [this](const CloudStandIn::Call& call) -> LoopbackServer::Reply {
      // Counted before the refusal, so that failed requests are in the number too.
      ++_requests;
      if (_refuse) return CloudStandIn::Refuse(500, "DOWN");
      return _cloud.AcceptSigned(call, _reply);
    });
  }
  void ComeOnline() {
    FeatureScreenTest::ComeOnline();
    // Parsing drops ids that the catalogue lacks, so the library has to be ready before
    // suggestions are asked for.
    WaitUntil([] { return LibraryDataManager::Instance->IsReady(); });
  }
  static MyGamesManager& Manager() { return *MyGamesManager::Instance; }
  /// Loads the screen that the content server offers, as the hub's tab does before it opens the screen.
  void WarmUp() {
    WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
    Manager().PrepareFeature(false, true);
    WaitUntil([] { return !Manager().IsPreparing(); });
  }
  void AskAndWait() {
    StartedRoutine(Manager().GetSuggestions({12}));
    // This wait ends at once when older data, such as the backup, is still held. In that case it
    // is WaitForNetwork that lets the reply arrive, and the step after it gives the routine a turn
    // to take the reply in.
    WaitUntil([] { return Manager().CurrentSuggestionsData != nullptr; });
    WaitForNetwork();
    Step();
  }
  void StartedRoutine(Routine routine) { Routines::Start(TheRun(), std::move(routine)); }
  /// Opens the screen and brings the box of that game to the middle.
  MyGamesSuggestions& Open(int centredGame) {
    MyGamesView::OpenScene();
    WaitUntil([] { return bool(MyGamesSuggestions::Instance); });
    Advance(0.5s);
    MyGamesSuggestions& screen = *MyGamesSuggestions::Instance;
    // A box is matched by its game's id, not by its place in the list. When no box has the id,
    // nothing moves and the screen stays as it opened.
    for (const Ref<ListBox>& box : screen.GetListPositionCtrl()->GetListBoxes()) {
      if (box->GetComponent<GameOnDevice>()->GameId == centredGame) screen.GetListPositionCtrl()->MoveToListBox(*box);
    }
    // Time for the boxes to come to rest. The suggestions belong to the game in the middle, so
    // reading them earlier could give another game's.
    Advance(1.5s);
    WaitForNetwork();
    Advance(0.5s);
    return screen;
  }
  static std::vector<int> ShownBars() {
    std::vector<int> ids;
    // Bars that are not in use stay as inactive children, so they have to be left out here. The
    // ids come in the order of the children, which the tests compare as the order on the screen.
    for (const Ref<SuggestedGameBar>& bar : Find("Suggestions/Bars")->GetComponentsInChildren<SuggestedGameBar>()) {
      if (bar->GetObject().IsActiveSelf()) ids.push_back(bar->gameId);
    }
    return ids;
  }

  // A plain string, unlike the two atomics below, so a test sets it before it starts the request
  // that is to get it.
  std::string _reply = kSuggestions;
  std::atomic<bool> _refuse = false;
  std::atomic<int> _requests = 0;
};

TEST_F(MyGamesTest, TheContentServersScreenShowsTheInstalledGamesUnderItsSkyWithCloudsThatDrift) {
  ComeOnline();
  WarmUp();
  MyGamesSuggestions& screen = Open(12);
  ASSERT_TRUE(MyGamesView::Instance->IsAddressable());
  EXPECT_EQ(MyGamesView::Instance->GetObject().GetName(), "MyGamesView");
  EXPECT_EQ(screen.GetListPositionCtrl()->GetListBoxes().size(), 3) << "12, 30 and this game";
  EXPECT_THAT(ShownBars(), ElementsAre(31, 30));
  EXPECT_EQ(Find<SpriteImage>("Wallpaper")->GetSprite()->GetName(), "sky");

  const Ref<SceneObject> cloud = Find("Clouds/Cloud0");
  const Ref<SceneObject> balloon = Find("Wallpaper/Balloon");
  const float x = cloud->GetLocalPosition().x;
  const Vector2 lift = balloon->GetLocalPosition();
  Advance(1s);
  // The cloud moves 24 units in the one second that was advanced; the tolerance of 1 allows for
  // the length of the frames.
  EXPECT_NEAR(cloud->GetLocalPosition().x, x - 24, 1) << "it drifts left";
  EXPECT_NE(balloon->GetLocalPosition(), lift) << "it bobs in its corner";
}

TEST_F(MyGamesTest, OpenedWithoutTheHubsTabTheScreenStillComesFromTheContentServer) {
  ComeOnline();
  WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
  // Makes sure that nothing has loaded the screen yet, so that opening the scene has to do it.
  ASSERT_FALSE(Manager().IsFeatureLoaded());
  MyGamesSuggestions& screen = Open(12);
  ASSERT_TRUE(MyGamesView::Instance->IsAddressable());
  EXPECT_EQ(MyGamesView::Instance->GetObject().GetName(), "MyGamesView");
  EXPECT_EQ(screen.GetListPositionCtrl()->GetListBoxes().size(), 3);
}

TEST_F(MyGamesTest, WhenTheServerHasNoScreenUnderItsLabelTheShippedOneShows) {
  // The label names no asset on offer, so loading by it fails and the view is made from the
  // fallback instead. The label is set before going online.
  _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string(),
                      R"({"MyGames": {"label": "GamesHere"}})");
  ComeOnline();
  WarmUp();
  MyGamesSuggestions& screen = Open(12);
  ExpectError("No remote asset has the key [GamesHere]");
  EXPECT_FALSE(MyGamesView::Instance->IsAddressable());
  EXPECT_EQ(MyGamesView::Instance->GetObject().GetName(), "Fallback_MyGamesView_Landscape");
  EXPECT_EQ(screen.GetListPositionCtrl()->GetListBoxes().size(), 3);
}

TEST_F(MyGamesTest, SuggestionsKeepTheCatalogueGamesNotInstalledFirstAndSkipUnknownKeys) {
  ComeOnline();
  const Json base = Json::parse(R"({ "suggestions": { "40": [31] }, "games": { "40": { "title": "Forty" } } })");
  // The base is merged in: its list for 40 stays and the one for 12 is added. The second result is
  // the merged text that goes into the cache, compared as JSON so that spacing and the order of
  // keys do not matter.
  const auto [data, text] = MyGamesSuggestionsData::Parse(Json::parse(kSuggestions), &base);
  EXPECT_THAT(*data->suggestions.Find(12), ElementsAre(31, 30));
  EXPECT_FALSE(data->suggestions.Find(77));
  EXPECT_FALSE(data->gamesInfo.Find(77)) << "a games entry of an unknown key goes too";
  EXPECT_EQ(data->gamesInfo.Find(31)->rating, 2.5f);
  EXPECT_EQ(Json::parse(text), Json::parse(R"({
    "suggestions": { "40": [31], "12": [31, 30] },
    "games": { "40": { "title": "Forty" }, "30": { "title": "Thirty", "rating": 4, "icon_url": "USE_LIBRARY" },
               "31": { "title": "Thirty-one", "rating": 2.5, "icon_url": "" } } })"))
      << "the cache keeps what the base had";
  // One bad entry of each kind: a key that is no number, a list that is a number and a game that
  // is a string. Each logs one error and is skipped, and parsing goes on, so 31 still gets its
  // entry.
  const auto [broken, _] = MyGamesSuggestionsData::Parse(
      Json::parse(R"({ "suggestions": { "x": [1], "12": 5 }, "games": { "30": "none", "31": { "rating": 1e300 } } })"),
      nullptr);
  EXPECT_EQ(ExpectError("Key is not int!"), 1);
  EXPECT_EQ(ExpectError("Value is not List<object>!"), 1);
  EXPECT_EQ(ExpectError("Value is not Dictionary<string, string>!"), 1);
  EXPECT_TRUE(broken->suggestions.empty());
  EXPECT_EQ(broken->gamesInfo.Find(31)->rating, 0) << "a rating that a float cannot hold";
}

TEST_F(MyGamesTest, AnAnswerIsAskedForOnceAndAFailureOrAnEmptyAnswerKeepsTheBackup) {
  ComeOnline();
  _reply = "{}";
  AskAndWait();
  EXPECT_TRUE(Manager().IsBackupData()) << "an Ok reply without data keeps the backup, and the screen need not wait";
  _refuse = true;
  // Cleared so that the wait in AskAndWait is a real one and the backup has to be put in place
  // again after the refusal.
  Manager().CurrentSuggestionsData = nullptr;
  AskAndWait();
  ExpectError("op[game-suggestions]");
  ExpectError("SendRequest");
  EXPECT_TRUE(Manager().IsBackupData());
  _refuse = false;
  _reply = kSuggestions;
  AskAndWait();
  EXPECT_FALSE(Manager().IsBackupData());
  EXPECT_THAT(*Manager().CurrentSuggestionsData->suggestions.Find(12), ElementsAre(31, 30));
  // Taken once the server's data is held; the next call must leave this count as it is, whereas
  // the backup did not stop a new request.
  const int asked = _requests;
  StartedRoutine(Manager().GetSuggestions({12}));
  Advance(1s);
  WaitForNetwork();
  EXPECT_EQ(_requests, asked) << "the server's answer is held";
  const std::string cache = Utils::GetKeyForEnvironment(MyGamesManager::Keys::DATA);
  EXPECT_TRUE(FileManager::instance->TryLoadTextFile(cache));

  // Stores a build number other than the app's own, so that the relaunch counts as an update.
  StoredSettings::SetInt(Utils::GetKeyForEnvironment(MyGamesManager::Keys::LAST_BUILD_NUMBER), 1);
  Relaunch();
  Advance(0.5s);
  EXPECT_FALSE(FileManager::instance->TryLoadTextFile(cache)) << "an update deletes the cache";
}

TEST_F(MyGamesTest, TheScreenShowsABoxPerInstalledGameAndTheSuggestionsOfTheOneInTheMiddle) {
  ComeOnline();
  MyGamesSuggestions& screen = Open(12);
  const std::vector<Ref<ListBox>>& boxes = screen.GetListPositionCtrl()->GetListBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_THAT(*screen.GamesIdOnDevice(), ElementsAre(12, 30, 100));
  EXPECT_FALSE(Find("FirstGames")->IsActiveSelf()) << "the line for a device with no other of the maker's games";
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(boxes[i]->GetComponent<GameOnDevice>()->GameId, screen.GamesIdOnDevice()->at(i));
  }
  EXPECT_EQ(screen.CurrentGameID(), 12);
  EXPECT_THAT(ShownBars(), ElementsAre(31, 30));
  const auto bars = Find("Suggestions/Bars")->GetComponentsInChildren<SuggestedGameBar>();
  // The bars are in the order 31, 30. Game 30 is installed and gets the play mark; 31 is not and
  // gets the download mark.
  EXPECT_EQ(bars[1]->GetIndicator()->GetSprite()->GetName(), "play_mark");
  EXPECT_EQ(bars[0]->GetIndicator()->GetSprite()->GetName(), "download_mark");
  EXPECT_EQ(Find<Text>("Suggestions/Bars/SuggestedGameBar/Name")->GetText(), "Thirty-one");

  // Turning to the next box shrinks this one; a game without suggestions shows none.
  const Ref<ListBox> centred = screen.GetListPositionCtrl()->GetCenteredBox();
  // Only game 12 has a list in the reply, so whichever neighbour comes to the middle has no bars
  // to show.
  screen.GetListPositionCtrl()->MoveOneUnitUp();
  Advance(2s);
  EXPECT_NE(screen.GetListPositionCtrl()->GetCenteredBox(), centred);
  EXPECT_FLOAT_EQ(centred->GetObject().GetLocalScale().x, 0.85f);
  EXPECT_THAT(ShownBars(), IsEmpty());
  screen.GetListPositionCtrl()->MoveOneUnitDown();
  Advance(2s);
  EXPECT_THAT(ShownBars(), ElementsAre(31, 30));
  // The count takes in inactive bars as well, so a second set made on the way back would give
  // four.
  EXPECT_EQ(Find("Suggestions/Bars")->GetComponentsInChildren<SuggestedGameBar>().size(), 2u)
      << "the bars are made once and used again";
}

TEST_F(MyGamesTest, ABannerStartsItsGameButThisGamesOwnBannerStartsNothing) {
  ComeOnline();
  const auto tapBannerOf = [this](int game) {
    MyGamesSuggestions& screen = Open(game);
    Tap(screen.GetListPositionCtrl()->GetCenteredBox()->GetComponent<GameOnDevice>()->GetObject().Find("Banner"));
    Advance(1s);
    MyGamesView::Instance->CloseScene();
    // The next Open waits only for an instance to exist, so the old screen has to be gone first or
    // its boxes would be the ones used.
    WaitUntil([] { return !MyGamesView::Instance; });
  };
  tapBannerOf(12);
  EXPECT_THAT(GetShell().startedPackages, ElementsAre("test.game12"));
  tapBannerOf(100);
  // The shell's list grows over the whole test, so one entry after two taps means that the second
  // tap started nothing.
  EXPECT_THAT(GetShell().startedPackages, ElementsAre("test.game12")) << "this game is running already";
  EXPECT_THAT(GetShell().addresses, IsEmpty()) << "nor is its store page opened";
}

}  // namespace

}  // namespace mivo
