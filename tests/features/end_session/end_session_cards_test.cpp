#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/analytics_test.h"
#include "cloud/client/user.h"
#include "engine/core/screen.h"
#include "engine/scene/content.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "features/carousel/list_box.h"
#include "features/carousel/list_position_ctrl.h"
#include "features/end_session/data/end_session_data_manager.h"
#include "features/end_session/end_session_canvas.h"
#include "features/end_session/end_session_card.h"
#include "features/end_session/end_session_cards_controller.h"
#include "features/end_session/end_session_cards_dots.h"
#include "features/end_session/end_session_layout.h"
#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/media/texture_component.h"
#include "framework/localization/localization_manager.h"
#include "framework/storage/remote_assets_manager.h"

namespace mivo {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The end-of-session screen on an empty scene, against the stand-in, on a 1280 × 720 screen.
class EndSessionCardsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    // The content goes on offer before the base set-up runs, so that whatever starts in there
    // already finds it.
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
    AnalyticsTest::SetUp();
  }
  void OnLaunched() override {
    AnalyticsTest::OnLaunched();
    // The tests tap cards and buttons, and a tap needs an event system in the scene to reach them.
    Spawn(R"({"name": "Events", "components": {"EventSystem": {}}})");
  }

  void ShowTheScreen() {
    Spawn(
        R"({"name": "Layout", "components": {"EndSessionLayout": {"_canvasTemplate": "@MivoCore/EndSession/EndSessionCanvas"}}})");
    Step(2);
  }
  /// Once the default card is up, for want of a next game, so that it gives way to these.
  void ShowTheSnapshot(std::vector<int> games) {
    ShowTheScreen();
    // An ASSERT that fails here leaves only this helper, and the test that called it goes on with
    // the wrong cards. The limit is the three seconds after which the default card comes, with
    // half a second to spare.
    ASSERT_TRUE(AdvanceUntil([] { return Cards() == 1; }, 3.5s));
    Controller().Init(Snapshot(std::move(games)));
    Step();
  }
  static EndSessionCardsController& Controller() {
    return *EndSessionLayout::Instance->MyEndSessionCanvas->MyCardsController;
  }
  static ListPositionCtrl& Carousel() { return *Find<ListPositionCtrl>("Carousel"); }
  // Children already being destroyed are left out, since an object on its way out can still be
  // listed. When the default card gives way to four boxes, the count is thus 4 and not 5.
  static int Cards() {
    int count = 0;
    for (const Ref<SceneObject>& child : Carousel().GetObject().GetChildren())
      count += child->IsBeingDestroyed() ? 0 : 1;
    return count;
  }
  /// The banner's bottom and top edges, in pixels from the bottom of the screen.
  static Vector2 BannerOnScreen() {
    // Corner 0 is the lower left and corner 1 the upper left, so both members of the result are
    // heights: x is the bottom edge and y the top edge. With y below 0 the banner is wholly under
    // the screen.
    const auto corners = Find<RectTransform>("Banner")->GetWorldCorners();
    return {Canvas::WorldToScreenOf(*Find("Banner"), corners[0]).y,
            Canvas::WorldToScreenOf(*Find("Banner"), corners[1]).y};
  }
  static std::string Headline() { return Find<Text>("Banner/Headline")->GetText(); }
  // A dot is lit when its first child is active. Dots being destroyed do not raise the index: with
  // one of them in front of two living dots, the second of which is lit, the result is 1. With no
  // dot lit it is -1.
  static int SelectedDot() {
    int index = 0;
    for (const Ref<SceneObject>& dot : Find("Dots")->GetChildren()) {
      if (dot->IsBeingDestroyed()) continue;
      if (dot->GetChildren().front()->IsActiveSelf()) return index;
      ++index;
    }
    return -1;
  }
  static int Dots() {
    int count = 0;
    for (const Ref<SceneObject>& dot : Find("Dots")->GetChildren()) count += dot->IsBeingDestroyed() ? 0 : 1;
    return count;
  }
  /// The snapshot of these catalogue games, as the service's reply makes it.
  static std::vector<CardsModel> Snapshot(std::vector<int> games, int64_t interval = 5000) {
    // The amount is the size of the list, so games 101 and 102 give 2. The interval is in
    // milliseconds, and its default of 5000 is the five-second step that the last test measures.
    const int amount = static_cast<int>(games.size());
    return EndSessionCardsLibraryAlternative::Init(games, interval, "Play more", "Next", amount).value();
  }
};

TEST_F(EndSessionCardsTest, WithoutANextGameItShowsTheDefaultCardAfterThreeSeconds) {
  _cloud.Handle("next-game", [](const testing_support::CloudStandIn::Call&) {
    return testing_support::CloudStandIn::Refuse(500, "DOWN");
  });
  ShowTheScreen();
  // The two spans lie on either side of the three-second limit: 2.8 s is still without a card, and
  // 0.3 s more makes 3.1 s.
  Advance(2.8s);
  EXPECT_EQ(Cards(), 0);
  Advance(0.3s);
  EXPECT_EQ(Cards(), 1);
  EXPECT_EQ(Headline(), "Explore Mivo");
  EXPECT_FALSE(Carousel().IsEnabled());
  EXPECT_FALSE(Find("Dots")->IsActiveSelf());
  Advance(2s);
  EXPECT_GT(BannerOnScreen().y, 0) << "it slid in";
  Controller().InitDefault();
  Step();
  EXPECT_EQ(Cards(), 1) << "only once";
  // The refusal is logged once the reply has come back, so the test waits for that line before it
  // claims the two errors.
  ASSERT_TRUE(WaitUntil([this] { return WasLogged("next-game] error[HTTP status 500]"); }));
  ExpectError("op[next-game]");
  ExpectError("next-game] error[HTTP status 500]");
}

TEST_F(EndSessionCardsTest, AnAnswerWithoutANextGameShowsTheDefaultCardAtOnce) {
  WaitUntil([] { return *User::IsReadyForUserSpecificData; });
  ShowTheScreen();
  // The wait is for the answer itself, and the card then has 0.3 s to follow. The response data
  // serves as a probe, and its content is not looked at.
  WaitUntil([] {
    AFCCRCloudRequestHandler::ResponseData data;
    return AFCCRCloudRequestHandler::TryGetResponseData("NextGame", data);
  });
  Advance(0.3s);
  EXPECT_EQ(Cards(), 1);
  EXPECT_EQ(Headline(), "Explore Mivo");
}

TEST_F(EndSessionCardsTest, TheDefaultCardsHeadlineIsInTheAppsLanguage) {
  LocalizationManager& localization = *LocalizationManager::instance;
  const LanguageChoice hebrew = localization.GetSupportedLanguage("Israel", SystemLanguage::Hebrew);
  localization.SetLanguage(hebrew.country, hebrew.language);
  ShowTheScreen();
  ASSERT_TRUE(AdvanceUntil([] { return Cards() == 1; }, 3.5s));
  // Drawn from left to right: the Hebrew words, and their letters, come last first; the name stays as it is.
  EXPECT_EQ(Headline(), "Mivo תא ולג");
}

TEST_F(EndSessionCardsTest, OnEveryLandscapeScreenTheEmptyBannerWaitsBelowTheEdgeUntilItSlidesIn) {
  for (const Vector2Int screen : {Vector2Int{1024, 768}, {1280, 720}, {1560, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Screen::SetSize(screen);
    ShowTheScreen();
    EXPECT_LT(BannerOnScreen().y, 0) << "wholly below the screen while it has no headline";
    // The first 3.1 s pass the limit for the service's answer, and the rest is for the card's
    // short wait and the slide. After these 4.9 s the bottom edge is above 0 and the top edge
    // below the screen's height, so the banner is in full view.
    Advance(3.1s + 0.5s + 1.3s);
    EXPECT_GT(BannerOnScreen().x, 0);
    EXPECT_LT(BannerOnScreen().y, static_cast<float>(screen.y));
    EndSessionLayout::Instance->HideAndDestroy();
    Step(2);
  }
  // The size is set through a static call, so the usual one is put back here. The loop checks with
  // EXPECT, which lets a failed check still come to this line.
  Screen::SetSize({1280, 720});
}

TEST_F(EndSessionCardsTest, TheShadeFadesInWithTheCardsSoThatTheSceneAnswersWhileTheyWait) {
  ShowTheScreen();
  const Ref<SceneObject> shade = Find("Shade");
  EXPECT_FALSE(shade->IsActiveSelf()) << "no card has come yet";
  // The card comes when the service has answered, or after three seconds without an answer, and waits a little.
  ASSERT_TRUE(AdvanceUntil([] { return Cards() == 1; }, 3.5s));
  EXPECT_FALSE(shade->IsActiveSelf()) << "the card waits below the edge";
  // The shade is off when the card arrives and must be on within a second after it. Its alpha then
  // climbs to 0xb0 of 255, that is 176 / 255 or about 0.69, and 0.6 s on the way it must lie
  // between 0.1 and 0.6.
  ASSERT_TRUE(AdvanceUntil([&] { return shade->IsActiveSelf(); }, 1s));
  Advance(0.6s);
  EXPECT_GT(shade->GetComponent<Graphic>()->GetColor().a, 0.1f);
  EXPECT_LT(shade->GetComponent<Graphic>()->GetColor().a, 0.6f) << "halfway through the slide";
  Advance(1s);
  EXPECT_NEAR(shade->GetComponent<Graphic>()->GetColor().a, 0xb0 / 255.f, 0.01f);
}

TEST_F(EndSessionCardsTest, OnEveryLandscapeScreenTheNextGamesCatStandsOnTheScreenClearOfTheTrailer) {
  _cloud.SetNextGame(104, "Trains");
  // An element's lower left and upper right corners, in pixels.
  const auto onScreen = [](std::string_view path) {
    const SceneObject& object = *Find(path);
    const auto corners = Find<RectTransform>(path)->GetWorldCorners();
    return std::pair{Canvas::WorldToScreenOf(object, corners[0]), Canvas::WorldToScreenOf(object, corners[2])};
  };
  for (const Vector2Int screen : {Vector2Int{1024, 768}, {1280, 720}, {1560, 720}}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    Screen::SetSize(screen);
    ShowTheScreen();
    Find("NextGamePopup")->SetActive(true);
    Step();
    const auto [catLow, catHigh] = onScreen("NextGamePopup/Panel/Cat");
    EXPECT_GE(catLow.x, 0);
    EXPECT_GE(catLow.y, 0);
    const auto [trailerLow, trailerHigh] = onScreen("NextGamePopup/Panel/Trailer");
    // Either condition is enough: the cat ends left of the trailer or below it. A cat whose right
    // edge is at 400 clears a trailer that begins at 420, whatever their heights.
    EXPECT_TRUE(catHigh.x <= trailerLow.x || catHigh.y <= trailerLow.y);
    EndSessionLayout::Instance->HideAndDestroy();
    Step(2);
  }
  Screen::SetSize({1280, 720});
}

TEST_F(EndSessionCardsTest, TheMakersGamesDriftLeftAlongTheBottomAndComeBackAtTheRight) {
  ShowTheScreen();
  const TextureComponent& icon = *Find<TextureComponent>("Strip/Row/Game100");
  ASSERT_TRUE(WaitUntil([&] { return !icon.GetTextureName().empty(); }));
  const std::string url = LibraryDataManager::Instance->CurrentLibraryData->GetGame(100)->iconUrl;
  EXPECT_EQ(icon.GetTextureName(), RemoteAssetsManager::Instance->GetTextureNameForUrl(url));

  const SceneObject& first = icon.GetObject();
  const float start = first.GetLocalPosition().x;
  Advance(1s);
  // The row moves 35 units to the left in a second. After 11 s that would be 385 units, but the
  // icon has passed the left end by then and been put behind the others, so Game101 now stands to
  // its left.
  EXPECT_NEAR(first.GetLocalPosition().x, start - 35, 1);
  Advance(10s);
  EXPECT_GT(first.GetLocalPosition().x, 2000) << "past the left end it comes back beyond the right one";
  EXPECT_LT(Find("Strip/Row/Game101")->GetLocalPosition().x, first.GetLocalPosition().x);
}

TEST_F(EndSessionCardsTest, TheScreensOfTheHubCoverTheCardsTheHubsTrayStaysAboveThemAndTheNextGamePopupAboveIt) {
  // The orders are read from the templates without opening a screen. The home buttons lie below
  // the cards, and the library, my games and feed screens above them. The hub is above the cards
  // too, and the popup can lie above the hub because it carries a canvas of its own.
  const Ref<Canvas> canvas = Templates::Load<Canvas>("MivoCore/EndSession/EndSessionCanvas");
  const int cards = canvas->GetSortingOrder();
  EXPECT_GT(cards, Templates::Load<Canvas>("MivoCore/Prefabs/HomeButtonsCanvas")->GetSortingOrder());
  for (const std::string_view screen : {"Library/Fallback_LibraryView_Landscape",
                                        "MyGames/Fallback_MyGamesView_Landscape", "Feed/Fallback_FeedView_Landscape"}) {
    EXPECT_GT(Templates::Load<Canvas>(fmt::format("MivoCore/AF/{}", screen))->GetSortingOrder(), cards) << screen;
  }
  const int hub = Templates::Load<Canvas>("MivoCore/AF/ActionBar/Fallback_HubCanvas_Landscape")->GetSortingOrder();
  EXPECT_LT(cards, hub);
  // The popup shades the whole screen, the hub's tray and banners as well.
  EXPECT_GT(canvas->GetObject().Find("NextGame/NextGamePopup")->GetComponent<Canvas>()->GetSortingOrder(), hub);
}

TEST_F(EndSessionCardsTest, TwoCardsBecomeFourBoxesWithTwoDotsThatTakeTurns) {
  // Two games fill four boxes, while the dots count the games. Stopping at box 0 lights dot 0 and
  // at box 2 lights dot 1, so the dot is not the box's index modulo 2, which would be 0 both
  // times.
  ShowTheSnapshot({101, 102});
  EXPECT_EQ(Cards(), 4);
  EXPECT_EQ(Carousel().GetListBoxes().size(), 4u);
  EXPECT_EQ(Dots(), 2);
  EXPECT_EQ(SelectedDot(), 1);
  Controller().OnStop(Carousel().GetListBoxes()[0]);
  EXPECT_EQ(SelectedDot(), 0);
  Controller().OnStop(Carousel().GetListBoxes()[2]);
  EXPECT_EQ(SelectedDot(), 1);
  EXPECT_EQ(Headline(), "Play more");
  EXPECT_EQ(Find<Text>("Banner/Headline")->GetFontSize(), 60) << "on a phone";
}

TEST_F(EndSessionCardsTest, OneCardStandsStill) {
  ShowTheSnapshot({101});
  EXPECT_EQ(Cards(), 1);
  EXPECT_FALSE(Carousel().IsEnabled());
  EXPECT_FALSE(Find("Dots")->IsActiveSelf());
}

TEST_F(EndSessionCardsTest, ASuggestedNextGameIsOneCardWhosePopupOffersTheGameBehindTheGate) {
  _cloud.SetNextGame(104, "Trains");
  WaitUntil([] { return *User::IsReadyForUserSpecificData; });
  ShowTheScreen();
  WaitUntil([] {
    AFCCRCloudRequestHandler::ResponseData data;
    return AFCCRCloudRequestHandler::TryGetResponseData("NextGame", data);
  });
  Advance(0.5s);
  ASSERT_EQ(Cards(), 1);
  EXPECT_EQ(Headline(), "Explore Mivo");
  const EndSessionCard& card = *Find<EndSessionCard>("Carousel/EndSessionCard");
  ASSERT_EQ(card.NextGameAnalyticsContext.size(), 5u);
  EXPECT_EQ(card.NextGameAnalyticsContext[0], "NextGame");
  EXPECT_EQ(card.NextGameAnalyticsContext[3], "104");
  EXPECT_EQ(card.NextGameAnalyticsContext[4], "Snapshot");
  const auto calls = _cloud.GetCalls();
  // The calls are held in a local so that the iterator into them stays valid, and ASSERT_NE stops
  // the test before an end iterator could be dereferenced.
  const auto call = std::ranges::find(calls, "next-game", &testing_support::CloudStandIn::Call::op);
  ASSERT_NE(call, calls.end());
  EXPECT_TRUE(Json::parse(call->payload).contains("installed_games"));

  Advance(2s);
  const Ref<SceneObject> popup = Find("NextGamePopup");
  EXPECT_FALSE(popup->IsActiveSelf());
  Tap("Carousel/EndSessionCard");
  Step();
  ASSERT_TRUE(popup->IsActiveSelf()) << "the card raises the event that the screen listens to";
  // The popup has a Close of its own, so this one is looked up below the cards controller and not
  // by its bare name in the scene.
  const Ref<SceneObject> cardsClose =
      Scenes::FindFirst<EndSessionCanvas>()->MyCardsController->GetObject().Find("Close");
  EXPECT_FALSE(cardsClose->IsActiveSelf()) << "the popup's own close button stands for the cards' one";
  EXPECT_FALSE(Find("NextGamePopup/Panel/Play")->IsActiveSelf()) << "until the pause that the answer names is over";
  const SkeletonGraphic& cat = *Find<SkeletonGraphic>("NextGamePopup/Panel/Cat");
  EXPECT_TRUE(cat.IsPlaying(0, "Enter_Hurray")) << "the cat comes in with the popup";
  WaitUntil([] { return !Find<TextureComponent>("NextGamePopup/Panel/Cover")->GetTextureName().empty(); });
  Advance(0.6s);
  ASSERT_TRUE(Find("NextGamePopup/Panel/Play")->IsActiveSelf());
  EXPECT_TRUE(cat.IsPlaying(0, "Hurray")) << "and cheers for the play button";
  EXPECT_THAT(Interactions(), Contains(R"(["Screen_Enabled","NextGamePopup"])"));
  ASSERT_TRUE(Find("NextGamePopup/Panel/Title")->IsActiveSelf());
  EXPECT_EQ(Find<Text>("NextGamePopup/Panel/Title")->GetText(), "Trains");
  // The picture gives way to the game's own trailer once it plays.
  const VideoPlayer& trailer = *Find<VideoPlayer>("NextGamePopup/Panel/Trailer");
  ASSERT_TRUE(WaitUntil([&] { return trailer.IsPlaying(); }));
  EXPECT_EQ(trailer.GetClip(), RemoteAssetsManager::FindShippedVideo("videos/Games/trains"));
  Advance(0.5s);
  EXPECT_FLOAT_EQ(Find<RawImage>("NextGamePopup/Panel/Trailer")->GetColor().a, 1);

  Tap("NextGamePopup/Panel/Play");
  EXPECT_THAT(Interactions(), Contains(R"(["NextGame","PlayClick","104"])"));
  Advance(0.6s);
  EXPECT_TRUE(GetShell().addresses.empty()) << "the store page waits for a grown-up";
  // The gate's sum, answered right.
  const std::string drill = Find<Text>("ParentalGateMath_Landscape/Panel/Drill")->GetText();
  const std::string product = std::to_string((drill.at(0) - '0') * (drill.at(2) - '0'));
  for (int answer = 0; answer < 3; ++answer) {
    const std::string path = fmt::format("ParentalGateMath_Landscape/Panel/Answers/Answer{}", answer);
    if (Find<Text>(path + "/Label")->GetText() == product) Tap(path);
  }
  Advance(1.2s);
  EXPECT_EQ(GetShell().addresses.size(), 1u);
  EXPECT_FALSE(popup->IsActiveSelf()) << "a grown-up's pass puts the cards back";
  EXPECT_TRUE(cardsClose->IsActiveSelf());

  Tap("Carousel/EndSessionCard");
  Step();
  ASSERT_TRUE(popup->IsActiveSelf());
  Advance(2s);
  // Context::Current is asked anew at each call, and no context counts as an empty list, so the
  // lambda serves both while the popup stands and after it has closed.
  const auto context = [] { return *Context::Current ? **Context::Current : std::vector<std::string>(); };
  EXPECT_FALSE(context().empty()) << "the card's context, while its popup stands";
  Tap("NextGamePopup/Panel/Close");
  Step();
  EXPECT_FALSE(popup->IsActiveSelf());
  EXPECT_TRUE(context().empty()) << "which the popup ends as it closes";
  EXPECT_TRUE(cardsClose->IsActiveSelf());
  // The close has to be the latest interaction, so it is read right after the tap. Its third entry
  // is the open time in seconds, written as text: the 2 s advanced above and the frames around
  // them.
  const std::string closed = Interactions().back();
  EXPECT_TRUE(closed.starts_with(R"(["NextGame","CloseClick",")")) << closed;
  EXPECT_NEAR(std::stod(Json::parse(closed)[2].get<std::string>()), 2, 0.2) << "the time it stood open";

  // The back key closes the popup alone, and then the cards, as their close buttons do.
  Tap("Carousel/EndSessionCard");
  Step();
  ASSERT_TRUE(popup->IsActiveSelf());
  Back();
  Step();
  EXPECT_FALSE(popup->IsActiveSelf());
  EXPECT_TRUE(cardsClose->IsActiveSelf());
  EXPECT_TRUE(EndSessionLayout::Instance) << "the cards stay";
  Back();
  Step(2);
  EXPECT_FALSE(EndSessionLayout::Instance);
  EXPECT_FALSE(Scenes::FindFirst<EndSessionCanvas>());
}

TEST_F(EndSessionCardsTest, WhileTheLibraryCoversTheCardsTheBackKeyIsTheLibrarys) {
  ShowTheScreen();
  ASSERT_TRUE(AdvanceUntil([] { return Cards() == 1; }, 3.5s));
  LibraryManager::OpenScene();
  // The featured section is waited for as well as the instance, so that the key meets a library
  // that has been built.
  ASSERT_TRUE(AdvanceUntil([] { return LibraryManager::Instance && LibraryManager::Instance->FeaturedSection(); }));
  Back();
  ASSERT_TRUE(AdvanceUntil([] { return !LibraryManager::Instance; }));
  EXPECT_TRUE(EndSessionLayout::Instance) << "the cards under it stay";
  Back();
  Step(2);
  EXPECT_FALSE(EndSessionLayout::Instance) << "once shown again, they close by it";
}

TEST_F(EndSessionCardsTest, FiveCardsStepOnByThemselvesUnlessAFingerHoldsOne) {
  ShowTheSnapshot({101, 102, 103, 104, 105});
  ASSERT_EQ(Cards(), 5);
  EXPECT_EQ(Dots(), 5);
  EXPECT_EQ(SelectedDot(), 4);
  Advance(1s);  // It slides in.
  const int first = SelectedDot();
  // The dot must be the same 4 s after the first look and have moved by 6 s, which brackets a step
  // of 5 s. Just the change is checked, not its direction.
  Advance(4s);
  EXPECT_EQ(SelectedDot(), first);
  Advance(2s);
  EXPECT_NE(SelectedDot(), first) << "a step every 5 s";
}

}  // namespace
}  // namespace mivo
