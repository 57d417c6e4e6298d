/*
 * Plays through the hub, the bar of tabs and buttons that stands over the home screen, in a
 * launched game. The tests load scenes, tap tabs and then check three things that must agree: the
 * scenes that are loaded, the view mode of the bar and whether the hub itself still stands. Scenes
 * that replace Home take the hub away, except the parents' area, which only hides it, while scenes
 * loaded on top change its mode. Tabs act some time after the tap, so most checks on them first
 * let the game's clock run until the change has come.
 */
#include "features/hub/hub_canvas.h"

#include "engine/input/input.h"
#include "engine/storage/stored_settings.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/toggle.h"
#include "features/addressables/addressables_manager.h"
#include "features/feed/feed_view.h"
#include "features/hub/back_home_button.h"
#include "features/hub/game_home_play_button.h"
#include "features/hub/hub_buttons.h"
#include "features/hub/hub_manager.h"
#include "features/kit/analytics/afc_analytics_markers.h"
#include "features/library/screen/library_manager.h"
#include "features/my_games/my_games_view.h"
#include "framework/utils/rating.h"
#include "framework/utils/stored_data.h"
#include "framework/windows/rate_us.h"
#include "framework/windows/window_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ViewMode = HubButtons::ViewMode;

class HubCanvasTest : public GameTest {
 protected:
  // Registers two tiny scenes of one object each, so that leaving Home needs none of the real
  // content.
  void OnLaunched() override {
    GameTest::OnLaunched();
    AddScene("ForParents", R"({ "children": [{ "name": "ParentsPage" }] })");
    AddScene("Elsewhere", R"({ "children": [{ "name": "Somewhere" }] })");
  }

  /// The home scene with its hub standing.
  void GoHome() {
    LoadScene("Home");
    // The hub comes after the scene has loaded. A failed assertion here leaves this helper but not
    // the test that called it.
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(HubCanvas::Instance); }));
    Step(2);
  }

  // Follows the hub's instance without a check, so it may be used only while a hub stands.
  static HubButtons& Bar() { return *HubCanvas::Instance->GetHubButtons(); }
  static Toggle& Tab(std::string_view name) { return *Find<Toggle>(fmt::format("Footer/Tabs/{}", name)); }
  // Inactive hubs count as well, so one that is merely hidden cannot pass for one that is gone.
  static size_t Hubs() { return Scenes::FindAll<HubCanvas>(Include::Inactive).size(); }

  void LoadOnTop(std::string_view scene) {
    // Loading additively keeps Home and its hub underneath, unlike LoadScene, which replaces them.
    Scenes::Load(scene, LoadMode::Additive);
    Step(2);
  }
  void OpenLibrary() {
    LibraryManager::OpenScene();
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(LibraryManager::Instance); }));
    Step(2);
  }
};

TEST_F(HubCanvasTest, HomeOpensTheShippedHubOnceAndOtherScenesTakeItAway) {
  // Read before the hub exists, since the hub switches the setting off and has to restore this
  // value when it goes.
  const bool multiTouch = Input::IsMultiTouchEnabled();
  GoHome();
  EXPECT_EQ(HubCanvas::Instance->GetObject().GetName(), "Fallback_HubCanvas_Landscape");
  EXPECT_FALSE(HubCanvas::Instance->IsAddressable());
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Home);
  EXPECT_TRUE(Find("Bar/Header")->IsActiveSelf());
  EXPECT_FALSE(Input::IsMultiTouchEnabled()) << "while the hub stands";
  EXPECT_EQ(StoredSettings::GetInt(Utils::GetKeyForEnvironment(AddressablesKeys::VERSION)), 18)
      << "an offline first run";

  // Moves the bar out of its home mode first; otherwise the check after the second load of Home
  // would pass without anything having been reset.
  Bar().ShowHubWithoutHeader();
  LoadScene("Home");
  Step(2);
  EXPECT_EQ(Hubs(), 1u) << "the one it had stays";
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Home);

  OpenLibrary();
  EXPECT_EQ(Hubs(), 1u) << "a feature screen opens on top of it";
  LibraryManager::Instance->CloseScene();
  ASSERT_TRUE(AdvanceUntil([] { return !Scenes::FindLoaded("Library"); }));

  LoadScene("Elsewhere");
  Step(2);
  EXPECT_EQ(Hubs(), 0u);
  EXPECT_EQ(Input::IsMultiTouchEnabled(), multiTouch) << "the setting from before the hub";
}

TEST_F(HubCanvasTest, TheParentsAreaHidesTheHubWithoutTakingItAway) {
  GoHome();
  // Held across the scene change, so that the same canvas is checked before and after and not that
  // of a new hub.
  const Ref<Canvas> canvas = HubCanvas::Instance->GetComponent<Canvas>();
  LoadScene("ForParents");
  Step(2);
  ASSERT_TRUE(HubCanvas::Instance) << "even though the parents' area replaced the scenes";
  // The canvas is switched off while the hub's instance lives on.
  EXPECT_FALSE(canvas->IsEnabled());
  Scenes::Load("Home");
  Step(2);
  EXPECT_TRUE(canvas->IsEnabled()) << "once the parents' area is gone";
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Home);
}

TEST_F(HubCanvasTest, TheTrailOfTheBackgroundReportFollowsTheScreensOfTheTabs) {
  using ::testing::ElementsAre;
  // Gives a copy of the trail as it is at the moment of the call, so it has to be called anew for
  // each look.
  const auto trail = [] { return *AFCBreadCrumbHandler::Path; };
  GoHome();
  EXPECT_THAT(trail(), ElementsAre("Hub"));
  const std::pair<std::string_view, std::string_view> tabs[] = {
      {"MyGames", "MyGames"}, {"Feed", "Feed"}, {"Library", "Library"}};
  for (const auto& [tab, scene] : tabs) {
    SCOPED_TRACE(tab);
    Tap(fmt::format("Footer/Tabs/{}", tab));
    // The size alone would not do: going from MyGames to Feed, the trail already has two entries
    // before the switch. The last entry tells when the new tab has arrived.
    ASSERT_TRUE(AdvanceUntil([&] { return trail().size() == 2 && trail().back() == tab; }, 3s));
    // The new tab takes the place of the one before it, so the trail does not grow from tab to
    // tab.
    EXPECT_THAT(trail(), ElementsAre("Hub", tab));
    EXPECT_TRUE(Scenes::FindLoaded(scene));
  }
  Tap("Footer/Tabs/Home");
  ASSERT_TRUE(AdvanceUntil([&] { return trail().size() == 1; }, 3s));
  EXPECT_THAT(trail(), ElementsAre("Hub"));
  LoadScene("Elsewhere");
  Step(2);
  // The hub's own entry goes together with the hub.
  EXPECT_THAT(trail(), ::testing::IsEmpty());
}

TEST_F(HubCanvasTest, TheRatingHeartWaitsForTheSecondLaunch) {
  GoHome();
  EXPECT_FALSE(Find("Header/Side/RateUs")->IsActiveSelf());
  // The other button at the side shows that the header is up, and that the heart alone is held
  // back.
  EXPECT_TRUE(Find("Header/Side/GrownUps")->IsActiveSelf());
  Relaunch();
  GoHome();
  EXPECT_TRUE(Find("Header/Side/RateUs")->IsActiveSelf());
}

TEST_F(HubCanvasTest, AnotherSceneOnTopHidesTheWholeBarUntilItCloses) {
  GoHome();
  LoadOnTop("Elsewhere");
  // A scene that is not one of the hub's own puts the bar into the snapshot mode, where header and
  // footer are both off.
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Snapshot);
  EXPECT_FALSE(Find("Bar/Header")->IsActiveSelf());
  EXPECT_FALSE(Find("Bar/Footer")->IsActiveSelf());
  Scenes::Unload("Elsewhere");
  Step(2);
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Home) << "the title screen has its tabs again";
  EXPECT_TRUE(Find("Bar/Header/Side/GrownUps")->IsActiveInHierarchy());

  // Over a tab's screen, closing it goes back to that screen's bar.
  OpenLibrary();
  LoadOnTop("Elsewhere");
  Scenes::Unload("Elsewhere");
  Step(2);
  // The library is still loaded below, so its mode without a header comes back and not the home
  // mode.
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::WithoutHeader);
}

TEST_F(HubCanvasTest, ATabActsAtTheSwitchingPointOfTheAnimation) {
  GoHome();
  Tap("Footer/Tabs/Library");
  // The toggle turns at the tap itself, while the scene follows later in the animation.
  EXPECT_TRUE(Tab("Library").IsOn());
  EXPECT_FALSE(Scenes::FindLoaded("Library")) << "the switch animation has not reached its switching point";
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(Scenes::FindLoaded("Library")); }, 1s));
  EXPECT_FALSE(Tab("Home").IsOn());
  EXPECT_THAT(GetSounds(), ::testing::Contains("Library_ButtonClick"));

  // The home tab closes the feature screen, and the hub is at home again.
  Bar().ShowHubWithoutHeader();
  Tap("Footer/Tabs/Home");
  ASSERT_TRUE(AdvanceUntil([] { return !Scenes::FindLoaded("Library"); }, 1s));
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Home);
}

TEST_F(HubCanvasTest, NothingElseTakesATapWhileATabSwitches) {
  // The home screen's play button and the grown-ups' button, each tapped before my games covers them: neither may leave
  // the scene that my games opens over.
  for (const std::string_view other : {"Header/Side/GrownUps", "Play"}) {
    SCOPED_TRACE(other);
    GoHome();
    Tap("Footer/Tabs/MyGames");
    Tap(other);
    ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(MyGamesView::Instance); }, 2s));
    // Gives a tap that was wrongly taken the time to show its effect, a new scene or an open gate.
    Advance(1s);
    EXPECT_EQ(Scenes::GetActive().GetName(), "Home");
    EXPECT_FALSE(WindowManager::instance->GetActiveWindow()) << "no gate opened";
    // Back to the title screen, so that the next round starts with no feature screen open.
    Tap("Footer/Tabs/Home");
    ASSERT_TRUE(AdvanceUntil([] { return !Scenes::FindLoaded("MyGames"); }, 2s));
  }
}

TEST_F(HubCanvasTest, ASwitchThatNeverEndsHoldsTapsBackForASecondOnly) {
  GoHome();
  // With the animator off, the switching point is never reached and the tab never gets to act.
  HubCanvas::Instance->GetComponent<Animator>()->SetEnabled(false);
  Tap("Footer/Tabs/MyGames");
  // Just past the second for which a pending switch holds other taps back.
  Advance(1.1s);
  Tap("Play");
  ASSERT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() != "Home"; }, 2s));
  // The switch that was given up does not open its scene later on.
  EXPECT_FALSE(Scenes::FindLoaded("MyGames"));
}

TEST_F(HubCanvasTest, TheBackKeyLeadsFromAnotherTabToHome) {
  GoHome();
  Tap("Footer/Tabs/MyGames");
  ASSERT_TRUE(AdvanceUntil([] { return Bar().CurrentViewMode() == ViewMode::WithoutHeader; }, 2s));
  Back();
  Advance(0.5s);
  EXPECT_TRUE(Tab("Home").IsOn());
  // The key is spent on the change of tabs, which ends in the home mode just like a tap on the
  // home tab.
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Home);
  EXPECT_EQ(Scenes::GetActive().GetName(), "Home") << "the key did not leave the scene";
}

TEST_F(HubCanvasTest, TheHomeTabGivesASnapshotSceneItsOwnMode) {
  GoHome();
  const Ref<BackHomeButton> home = Find<BackHomeButton>("Footer/Tabs/Home");
  EXPECT_EQ(home->CurrentHomeSceneName(), "Home");
  OpenLibrary();
  EXPECT_EQ(home->CurrentHomeSceneName(), "Home") << "the library is a screen of the framework";
  LibraryManager::Instance->CloseScene();
  ASSERT_TRUE(AdvanceUntil([] { return !Scenes::FindLoaded("Library"); }));
  LoadOnTop("Elsewhere");
  // A scene that does not belong to the framework, once it lies on top, becomes the one that the
  // home tab leads to.
  EXPECT_EQ(home->CurrentHomeSceneName(), "Elsewhere");

  // Under the bar that is hidden there, from elsewhere: the feed, and then home.
  Bar().ActiveFooter();
  // The toggle is set directly, as the snapshot mode has hidden the bar that a tap would need.
  Tab("Feed").SetIsOn(true);
  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(FeedView::Instance); }));
  Advance(0.5s);
  HubCanvas::Instance->GoHome();
  ASSERT_TRUE(AdvanceUntil([] { return !Scenes::FindLoaded("Feed"); }));
  // Elsewhere is still loaded under the feed, so home means its snapshot mode here and not that of
  // the title screen.
  EXPECT_EQ(Bar().CurrentViewMode(), ViewMode::Snapshot);
}

TEST_F(HubCanvasTest, HeaderAndFooterGiveTheEdgeThatFacesTheScreen) {
  GoHome();
  // Corners 2 and 3 are the two ends of the right edge. The expected point lies halfway between
  // them: heights of 100 and 20 would give 60.
  const std::array<Vector2, 4> footer = Bar().FooterRectTransform()->GetWorldCorners();
  const Vector3 top = HubCanvas::Instance->GetFooterTopPosition();
  EXPECT_NEAR(top.x, footer[2].x, 0.01f) << "the right edge, in a landscape hub";
  EXPECT_NEAR(top.y, (footer[2].y + footer[3].y) / 2, 0.01f);
}

TEST_F(HubCanvasTest, ThePlayButtonTellsOfOneClickUntilItIsShownAgain) {
  GoHome();
  GameHomePlayButton& button = *Find<GameHomePlayButton>("Header/GamePlay");
  int clicks = 0;
  GameHomePlayButton::OnButtonClick.Add(TheRun(), [&] { ++clicks; });
  // Showing the button arms it for one click. The second of the two taps below therefore counts
  // for nothing, until the next call of Show arms it again.
  button.Show();
  Step();
  Tap("Header/GamePlay");
  Tap("Header/GamePlay");
  EXPECT_EQ(clicks, 1);
  button.Show();
  Step();
  Tap("Header/GamePlay");
  EXPECT_EQ(clicks, 2);
}

TEST_F(HubCanvasTest, AfterAPoorRatingNeitherRatingButtonComesBack) {
  GoHome();
  Relaunch();  // the heart waits for the second launch
  GoHome();
  // The overlay's button is not there at once, so the clock runs on before both are looked for.
  Advance(4s);
  EXPECT_TRUE(Scenes::FindObject("Header/Side/RateUs")) << "the hub's heart";
  EXPECT_TRUE(Scenes::FindObject("RateUsButton")) << "the overlay's cat";
  // What a rating of two faces or fewer does.
  StoredSettings::SetInt(Utils::HIDE_RATE_US_FOREVER_KEY, 1);
  // The stored key is set before this call. The call takes away the buttons that are standing now,
  // and the key keeps them away after the next launch.
  RateUs::HideRateUsForeverHandler();
  Step();
  EXPECT_FALSE(Scenes::FindObject("Header/Side/RateUs"));
  EXPECT_FALSE(Scenes::FindObject("RateUsButton"));

  Relaunch();
  GoHome();
  Advance(4s);
  // Both waits from above are repeated, the second launch and the four seconds, so the buttons are
  // missing because of the key and not because it is too early.
  EXPECT_FALSE(Scenes::FindObject("Header/Side/RateUs"));
  EXPECT_FALSE(Scenes::FindObject("RateUsButton"));
}

}  // namespace
}  // namespace mivo
