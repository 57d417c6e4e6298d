#include "features/hub/hub_resume_banners_controller.h"

#include "cloud/analytics/analytics_test.h"
#include "cloud/client/user.h"
#include "cloud/parents/for_parents_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/content.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/sprite_image.h"
#include "features/addressables/addressables_manager.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_canvas.h"
#include "features/hub/hub_resume_game_banner.h"
#include "features/kit/remote_data/afcrd_handlers.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/media/texture_component.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace mivo {
namespace {

/// The hub over Home in a build with no service, with a catalogue of one game whose pictures the test serves.
class HubResumeBannersTest : public GameTest {
 protected:
  // Puts the small catalogue in place after the launch and before a test opens the hub, whose
  // banner then has just game 77 to choose. Both of the game's pictures share one address, so
  // whichever is asked for, the same file is served.
  void OnLaunched() override {
    GameTest::OnLaunched();
    // Its width of 6 pixels lets a test recognise the served picture on the banner.
    _url = _server.Serve("/cover.png", Texture(Vector2Int(6, 1), Color(1, 0, 0)).EncodePng());
    auto game = MakeShared<LibraryGame>();
    game->id = 77;
    game->coverPhotoUrl = _url;
    game->regularUrl = _url;
    auto catalogue = MakeShared<LibraryData>();
    catalogue->games.push_back(game);
    LibraryDataManager::Instance->CurrentLibraryData = catalogue;
  }

  void GoHome() {
    LoadScene("Home");
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(HubCanvas::Instance); }));
    // A texture name is there only once the picture is loaded, so from here on a test may look at
    // the banner's image.
    ASSERT_TRUE(WaitUntil([] { return !Picture("Slot1").GetTextureName().empty(); }));
    // The more-games corner finds no featured game in this catalogue.
    ASSERT_TRUE(AdvanceUntil([this] { return WasLogged("regularStructure or featured is null!"); }));
    // The message is sure to come with this catalogue, so it is waited for first and then marked
    // as expected.
    ExpectError("regularStructure or featured is null!");
  }

  static TextureComponent& Picture(std::string_view slot) {
    return *Find<TextureComponent>(fmt::format("{}/Banner", slot));
  }
  static HubResumeGameBanner& Banner(std::string_view slot) {
    return *Find<HubResumeGameBanner>(fmt::format("{}/Banner", slot));
  }
  // Counts the views that use the picture named in _textureName, which a test has to fill in
  // first.
  int Shown() const { return LibraryManager::GetTextureOutsideOfSceneRefCount(_textureName); }

  LoopbackServer _server;
  std::string _url;
  std::string _textureName;
};

TEST_F(HubResumeBannersTest, WithoutAServiceOneDefaultBannerShowsALibraryGameAndLeadsToItsTab) {
  GoHome();
  EXPECT_TRUE(Find("Slot1")->IsActiveSelf());
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf()) << "only the first banner, with the default card";
  EXPECT_TRUE(Banner("Slot1").IsDefaultCard());
  EXPECT_EQ(Banner("Slot1").ImageUrl(), _url);
  EXPECT_EQ(Find<SpriteImage>("Slot1/Banner/Badge")->GetSprite()->GetName(), "badge_play");
  EXPECT_EQ(Picture("Slot1").GetTextureImage()->GetSprite()->GetTexture()->GetWidth(), 6);

  // The default card starts no game of its own. Its tap turns on the library's tab, after the
  // delay of the tab's animation.
  Tap("Slot1/Banner");
  ASSERT_TRUE(AdvanceUntil([] { return HubCanvas::Instance->GetHubButtons()->LibraryToggle()->IsOn(); }, 1s));
}

TEST_F(HubResumeBannersTest, APictureThatTwoViewsShareStaysWhileOneIsReleased) {
  GoHome();
  // Kept here because the banner's own name is empty as soon as it has released the picture.
  _textureName = Picture("Slot1").GetTextureName();
  SceneObject& canvas = Spawn(R"({ "name": "Other", "canvas": {} })");
  TextureComponent& other =
      *Spawn(R"({ "from": "MivoCore/Media/RemotePicture" })", {.parent = canvas}).GetComponent<TextureComponent>();
  other.LoadTexture(_url, 0);
  // The same address gives the same texture name, which makes the two views share one picture and
  // one count.
  ASSERT_TRUE(WaitUntil([&] { return other.GetTextureName() == _textureName; }));
  EXPECT_EQ(Shown(), 2);

  // Switching the slot off makes its banner release the picture.
  Find("Slot1")->SetActive(false);
  EXPECT_EQ(Shown(), 1) << "the other view still shows it";
  EXPECT_TRUE(Picture("Slot1").GetTextureName().empty());
  // The banner drops its sprite too, so it does not go on showing a picture that it no longer
  // counts as its own.
  EXPECT_FALSE(Picture("Slot1").GetTextureImage()->GetSprite());

  Find("Slot1")->SetActive(true);
  ASSERT_TRUE(WaitUntil([&] { return Shown() == 2; })) << "shown again, the banner loads its picture anew";

  // Released and then gone with the hub, the banner lets the picture go once.
  Find("Slot1")->SetActive(false);
  HubCanvas::Instance->GetObject().Destroy();
  Step();
  // The count went from 2 to 1 when the slot was switched off and has to stay there. A second
  // release on destruction would bring it to 0 and take the picture from the view that still shows
  // it.
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(other.GetTextureImage()->GetSprite());
}

}  // namespace
}  // namespace mivo

namespace mivo {
namespace {

/// The hub over Home against the stand-in, with the catalogue that the app ships.
class HubResumeBannersOnlineTest : public AnalyticsTest {
 protected:
  void GoHome() {
    Register();
    LoadScene("Home");
    // The server's hub comes in real time, within a time-out of the game's clock.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(HubCanvas::Instance); }));
    // Exactly one: a hub that asked for the snapshot twice would fail here as well.
    ASSERT_TRUE(WaitUntil([this] { return std::ranges::count(_cloud.GetOps(), "getSnapshot") == 1; }));
    WaitForNetwork();
    Step(2);
  }

  /// The hub that the stand-in's content server offers.
  void GoToServersHub(std::string_view keys = R"({ "ActionBar": { "label": "ActionBar" } })") {
    // Offered before the device registers and syncs, so that the content is there when the game
    // looks for it.
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string(), std::string(keys));
    Register();
    User::OnCloudSyncedWithClientChanges();
    // The content has to be ready before Home is loaded; a hub opened earlier would be the one
    // that ships with the app, and the last check here would fail.
    ASSERT_TRUE(WaitUntil([] { return AddressablesManager::Instance->IsReady(); }));
    WaitForNetwork();
    GoHome();
    ASSERT_TRUE(HubCanvas::Instance->IsAddressable());
  }

  /// The server's hub, opened while the service holds back the game mode.
  void OpenServersHubBeforeTheGameMode() {
    // Held back before the device is known, so that the mode cannot slip in ahead of the hub.
    _cloud.HoldGameMode(true);
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string(),
                        R"({ "ActionBar": { "label": "ActionBar" } })");
    // Waits until the cloud can be used, instead of going through GoHome, which also waits for a
    // snapshot and for a quiet network.
    ASSERT_TRUE(WaitUntil([] { return User::CanUseCloud(); }));
    User::OnCloudSyncedWithClientChanges();
    ASSERT_TRUE(WaitUntil([] { return AddressablesManager::Instance->IsReady(); }));
    LoadScene("Home");
    ASSERT_TRUE(WaitUntil([] { return HubCanvas::Instance && HubCanvas::Instance->IsAddressable(); }));
    Step(2);
    // The point of this helper: the hub stands and the mode is still unknown. If it had come
    // already, the tests that use this would prove nothing about a late answer.
    ASSERT_FALSE(*MivoGameModeManager::IsReceivcedGameMode);
  }
  void LetTheGameModeCome() {
    _cloud.HoldGameMode(false);
    // The flag tells that the mode has arrived. The rest of the traffic and one more step follow
    // before a test looks at the card.
    ASSERT_TRUE(WaitUntil([] { return *MivoGameModeManager::IsReceivcedGameMode; }));
    WaitForNetwork();
    Step();
  }

  static HubResumeGameBanner& Banner(std::string_view slot) {
    return *Find<HubResumeGameBanner>(fmt::format("{}/Banner", slot));
  }
  static std::string Badge(std::string_view slot) {
    return Find<SpriteImage>(fmt::format("{}/Banner/Badge", slot))->GetSprite()->GetName();
  }
  static std::string RegularPicture(int gameId) {
    // Looks the address up in the catalogue that is loaded, so the tests name games by number
    // alone. The number has to be in that catalogue, as the result is used without a check.
    return LibraryDataManager::Instance->CurrentLibraryData->GetGame(gameId)->regularUrl;
  }
};

TEST_F(HubResumeBannersOnlineTest, OneSuggestedGameTakesTheFirstBannerAndTheDefaultCardTheSecond) {
  _cloud.SetSnapshot({101}, 3);
  GoHome();
  EXPECT_FALSE(Banner("Slot1").IsDefaultCard());
  // The suggested game shows its regular picture from the catalogue.
  EXPECT_EQ(Banner("Slot1").ImageUrl(), RegularPicture(101));
  EXPECT_EQ(Badge("Slot1"), "badge_download");
  EXPECT_TRUE(Find("Slot2")->IsActiveSelf());
  EXPECT_TRUE(Banner("Slot2").IsDefaultCard());
  EXPECT_EQ(Badge("Slot2"), "badge_play");

  Tap("Slot1/Banner");
  // The record holds the game and the banner's number, which starts at 1, although the tap is
  // named by the slot.
  EXPECT_THAT(Interactions(), ::testing::Contains(R"(["AF_ActionBar","BannerClick","101","1","False"])"))
      << "the first banner is number 1";
}

TEST_F(HubResumeBannersOnlineTest, TheServersHubOpensOverHomeOnceItsBundleHasCome) {
  _cloud.SetSnapshot({102, 104}, 2);
  GoToServersHub();
  EXPECT_EQ(HubCanvas::Instance->AnalyticsID(), "HubCanvas");
  EXPECT_EQ(Banner("Slot1").ImageUrl(), RegularPicture(102));
  // Two games were suggested, but 104 gets no banner here: the slot is taken, and its ordinary
  // banner is switched off.
  EXPECT_FALSE(Find("Slot2/Banner")->IsActiveSelf()) << "the server's own card takes the second slot";
}

TEST_F(HubResumeBannersOnlineTest, TheServersHubOffersAGameThatIsNotInstalledBehindTheGate) {
  GoToServersHub();
  ASSERT_TRUE(Find("Slot2")->IsActiveInHierarchy());
  const TextureComponent& picture = *Find<TextureComponent>("Slot2/Promo/Picture");
  ASSERT_TRUE(WaitUntil([&] { return !picture.GetTextureName().empty(); }));
  // The server's card shows the round picture of game 108, where the ordinary banners use the
  // regular one.
  const std::string round = LibraryDataManager::Instance->CurrentLibraryData->GetGame(108)->roundUrl;
  EXPECT_EQ(picture.GetTextureName(), RemoteAssetsManager::Instance->GetTextureNameForUrl(round));
  // Find throws when there is no such object. Checked before the tap, this shows that the gate
  // found afterwards was opened by it.
  EXPECT_ANY_THROW(Find("ParentalGateMath_Landscape/Panel/Drill"));
  Tap("Slot2/Promo");
  Step(2);
  EXPECT_NO_THROW(Find("ParentalGateMath_Landscape/Panel/Drill")) << "its store page waits for a grown-up";
}

TEST_F(HubResumeBannersOnlineTest, TheServersHubLeavesOutTheCardOfAnInstalledGame) {
  // Installed before the hub opens, so that the card is already left out when the hub first
  // appears.
  InstallApp(AppManifest{.package = "land.tavro.ocean"});
  GoToServersHub();
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf());
  // The first slot is not touched by this; just the card's own slot is switched off.
  EXPECT_TRUE(Find("Slot1")->IsActiveSelf());
}

TEST_F(HubResumeBannersOnlineTest, TheServersHubLeavesOutTheCardWhileTheGameIsUnderReview) {
  // Set before the hub is opened, so the mode is known by the time the card is decided on.
  _cloud.SetGameMode(true, false);
  GoToServersHub();
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf());
}

TEST_F(HubResumeBannersOnlineTest, TheServersCardComesWhenTheGameModeThatComesAfterTheHubAllowsIt) {
  OpenServersHubBeforeTheGameMode();
  // While no answer has come, the card stays out, so that it is never shown first and then taken
  // away.
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf()) << "under review until the service says otherwise";
  LetTheGameModeCome();
  // The same hub brings the card in once the mode arrives, without Home being loaded again.
  EXPECT_TRUE(Find("Slot2/Promo")->IsActiveInHierarchy());
}

TEST_F(HubResumeBannersOnlineTest, TheServersCardStaysOutWhenTheGameModeThatComesAfterTheHubSaysUnderReview) {
  // Sets the answer that is held back next, so it is the first one that the game gets to see.
  _cloud.SetGameMode(true, false);
  OpenServersHubBeforeTheGameMode();
  LetTheGameModeCome();
  // The slot was off before the answer and stays off after it, so the late mode alone does not
  // bring the card in.
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf());
}

TEST_F(HubResumeBannersOnlineTest, TheServersCardChimesTheSoundThatTheServerNames) {
  GoToServersHub();
  const AudioSource& chime = *Find<AudioSource>("Slot2/Promo");
  // The clip is missing until its download is done, so nothing may be read from it before this.
  ASSERT_TRUE(WaitUntil([&] { return chime.GetClip() != nullptr; }));
  const std::string local = SoundManager::instance->GetAudioClip("Library_ButtonClick")->GetName();
  EXPECT_NE(chime.GetClip()->GetName(), local) << "the server's own sound, downloaded";
  EXPECT_GT(chime.GetClip()->GetLength(), 0.2f);
  // A short sound may have stopped by now. A position past the start also shows that it has been
  // played.
  EXPECT_TRUE(chime.IsPlaying() || chime.GetTime() > 0);
}

TEST_F(HubResumeBannersOnlineTest, TheServersCardWigglesNowAndThenUnderBubblesThatDriftAboutTheirPlace) {
  GoToServersHub();
  const Ref<SceneObject> promo = Find("Slot2/Promo");
  const Ref<SceneObject> bubble = Find("Slot2/Promo/Bubble");
  // The place around which the bubble drifts, taken before the clock runs on.
  const Vector2 home = bubble->GetLocalPosition();
  bool drifted = false;
  // A wiggle swings through upright, so a tilt counts as a new one only after a second and a half of calm.
  int wiggles = 0;
  // Starts at the full count of calm steps, 30 of 0.05 seconds each, so that the first tilt counts
  // as a wiggle.
  int calmSteps = 30;
  // 260 steps of 0.05 seconds make 13 seconds, which holds two wiggles at six seconds apart, or
  // three if one falls close to the start.
  for (int step = 0; step < 260; ++step) {
    Advance(0.05s);
    const Vector2 at = bubble->GetLocalPosition();
    drifted = drifted || std::hypot(at.x - home.x, at.y - home.y) > 1;
    // The drift may reach 16 to the side and 22 up or down; the extra 0.01 allows for rounding.
    EXPECT_LE(std::abs(at.x - home.x), 16.01f);
    EXPECT_LE(std::abs(at.y - home.y), 22.01f);
    const bool tilted = std::abs(promo->GetLocalRotation()) > 0.5f;
    // Has to come before the calm steps are set back, or a new tilt would never find enough of
    // them. A swing through upright for 3 steps leaves the count at 3, so the same wiggle is not
    // counted twice.
    if (tilted && calmSteps >= 30) ++wiggles;
    calmSteps = tilted ? 0 : calmSteps + 1;
  }
  EXPECT_TRUE(drifted);
  EXPECT_GE(wiggles, 2) << "every six seconds, not once";
  EXPECT_LE(wiggles, 3);
}

TEST_F(HubResumeBannersOnlineTest, TheServersGrownUpsButtonIsMarkedWhileAGrownUpIsSignedIn) {
  GoToServersHub();
  const Ref<SceneObject> mark = Find("Header/Side/GrownUps/SignedIn");
  EXPECT_FALSE(mark->IsActiveSelf());
  // The token is stored before the event is raised, as the mark follows the event and finds the
  // new state then.
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  User::ForceSyncEvent(User::SyncType::Login);
  EXPECT_TRUE(mark->IsActiveSelf());
  // Here too the data goes first and the event second, so that the mark is off right after the
  // event.
  User::DeleteUserData();
  User::ForceSyncEvent(User::SyncType::Signout);
  EXPECT_FALSE(mark->IsActiveSelf());
}

TEST_F(HubResumeBannersOnlineTest, TheServersGrownUpsButtonAsksForABirthYearAndOpensThePageTheServerNames) {
  // The value of afcrd_data is itself JSON inside a text, hence the escaped quotes. Its id picks
  // out the button, and its path is the page that the button then has to report.
  GoToServersHub(R"({ "ActionBar": {
    "label": "ActionBar",
    "afcrd_data": "{\"openForParentsDataList\": [{\"id\": \"hub_grown_ups\", \"path\": \"/news\"}]}" } })");
  ASSERT_TRUE(HubCanvas::Instance->IsAddressable());
  EXPECT_EQ(Find<AFCRDOpenForParentsHandler>("Header/Side/GrownUps")->GetPath(), "/news");

  const Ref<SceneObject> gate = Find("GrownUpsGate");
  EXPECT_FALSE(gate->IsActiveSelf());
  Tap("Header/Side/GrownUps");
  Step();
  ASSERT_TRUE(gate->IsActiveSelf());
  // One step after the tap the panel is still well below its place; half a second later it rests
  // at 0.
  EXPECT_LT(Find("GrownUpsGate/Panel")->GetLocalPosition().y, -50) << "it rises into place";
  Advance(0.5s);
  EXPECT_EQ(Find("GrownUpsGate/Panel")->GetLocalPosition().y, 0);
  // Taps one key for each digit and then gives the gate a second to judge the year.
  const auto enter = [this](std::string_view year) {
    for (const char digit : year) Tap(fmt::format("Keypad/Keys/Key{}", digit));
    Advance(1s);
  };
  enter("2019");
  EXPECT_FALSE(*ForParentsManager::IsSceneOpen) << "a child's year";
  EXPECT_TRUE(gate->IsActiveSelf());
  // The refused year does not linger on the keypad: four new digits are enough to pass.
  enter("1980");
  EXPECT_TRUE(*ForParentsManager::IsSceneOpen);
  EXPECT_FALSE(gate->IsActiveSelf());
}

/// A device that the service has never heard of, with the service out of reach, as on a first run offline.
class HubResumeBannersUnreachableTest : public AnalyticsTest {
 protected:
  // The constructor runs before SetUp, so the service is already down when the game launches and
  // first tries to register.
  HubResumeBannersUnreachableTest() { _cloud.SetDown(true); }
};

TEST_F(HubResumeBannersUnreachableTest, ADeviceThatCannotAskTheServiceShowsTheDefaultBanner) {
  LoadScene("Home");
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(HubCanvas::Instance); }));
  // The default card must come on the game's clock, within 15 seconds, without an answer from the
  // service.
  ASSERT_TRUE(AdvanceUntil([] { return Find<HubResumeGameBanner>("Slot1/Banner")->IsDefaultCard(); }, 15s))
      << "the banner waits for the service for good";
  EXPECT_FALSE(Find("Slot2")->IsActiveSelf());
  // A device that is not registered may not use the cloud, so the snapshot is not even asked for.
  EXPECT_EQ(std::ranges::count(_cloud.GetOps(), "getSnapshot"), 0);
  EXPECT_FALSE(User::CanUseCloud());
  // The device's registration gives up after its tries, each of them a real request.
  ASSERT_TRUE(WaitUntil([this] { return WasLogged("_initSafeCounter reached max value!"); }));
  EXPECT_EQ(ExpectError("_initSafeCounter reached max value!"), 1);
  // Five tries were made, and each left one of these three errors, while the message about the
  // counter came once at the end.
  EXPECT_EQ(ExpectError("error[HTTP status 503]"), 5);
  EXPECT_EQ(ExpectError("responseText is null or empry!"), 5);
  EXPECT_EQ(ExpectError("RegisterDeviceResponse: op[registerDevice]"), 5);
}

TEST_F(HubResumeBannersOnlineTest, MoreGamesThanBannersFillThemInTheAnswersOrder) {
  // Three games for two slots, and not in the order of their numbers: 103 and 101 are shown in
  // that order, 102 finds no place, and neither does the default card.
  _cloud.SetSnapshot({103, 101, 102}, 3);
  GoHome();
  EXPECT_EQ(Banner("Slot1").ImageUrl(), RegularPicture(103));
  EXPECT_EQ(Banner("Slot2").ImageUrl(), RegularPicture(101));
  EXPECT_FALSE(Banner("Slot2").IsDefaultCard());
}

}  // namespace
}  // namespace mivo
