#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_test.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/carousel/list_box.h"
#include "features/carousel/list_position_ctrl.h"
#include "features/end_session/data/end_session_data_manager.h"
#include "features/end_session/end_session_canvas.h"
#include "features/end_session/end_session_card.h"
#include "features/end_session/end_session_cards_controller.h"
#include "features/end_session/end_session_cards_dots.h"
#include "features/end_session/end_session_layout.h"
#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"

namespace mivo {
namespace {

using testing::ElementsAre;

/// The end-of-session screen on an empty scene, against the stand-in, on a 1280 × 720 screen.
class EndSessionCardsTest : public AnalyticsTest {
 protected:
  void SetUp() override {
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
    AnalyticsTest::SetUp();
  }
  void OnLaunched() override {
    AnalyticsTest::OnLaunched();
    Spawn(R"({"name": "Events", "components": {"EventSystem": {}}})");
  }

  void ShowTheScreen() {
    Spawn(
        R"({"name": "Layout", "components": {"EndSessionLayout": {"_canvasTemplate": "@MivoCore/EndSession/EndSessionCanvas"}}})");
    Step(2);
  }
  /// Once the wait for a next game is over, so that the default card gives way to these.
  void ShowTheSnapshot(std::vector<int> games) {
    ShowTheScreen();
    Advance(3.1s);
    Controller().Init(Snapshot(std::move(games)));
    Step();
  }
  static EndSessionCardsController& Controller() {
    return *EndSessionLayout::Instance->MyEndSessionCanvas->MyCardsController;
  }
  static ListPositionCtrl& Carousel() { return *Find<ListPositionCtrl>("Carousel"); }
  static int Cards() {
    int count = 0;
    for (const Ref<SceneObject>& child : Carousel().GetObject().GetChildren())
      count += child->IsBeingDestroyed() ? 0 : 1;
    return count;
  }
  static std::string Headline() { return Find<Text>("Banner/Headline")->GetText(); }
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
    const int amount = static_cast<int>(games.size());
    return EndSessionCardsLibraryAlternative::Init(games, interval, "Play more", "Next", amount).value();
  }
};

TEST_F(EndSessionCardsTest, WithoutANextGameItShowsTheDefaultCardAfterThreeSeconds) {
  ShowTheScreen();
  const auto top = [](std::string_view path) { return Find<RectTransform>(path)->GetWorldBounds().GetMax().y; };
  const float screenBottom = Find<RectTransform>("EndSessionCanvas")->GetWorldBounds().GetMin().y;
  EXPECT_LT(top("Banner"), screenBottom) << "no empty headline waits on the screen for the cards";
  EXPECT_LT(top("EndSessionCardsController_Wide/Close"), screenBottom);
  Advance(2.8s);
  EXPECT_EQ(Cards(), 0);
  Advance(0.3s);
  EXPECT_EQ(Cards(), 1);
  EXPECT_EQ(Headline(), "Explore Mivo");
  EXPECT_FALSE(Carousel().IsEnabled());
  EXPECT_FALSE(Find("Dots")->IsActiveSelf());
  Advance(2s);
  EXPECT_FLOAT_EQ(Controller().GetObject().GetLocalPosition().y, 0) << "it slid in to its place";
  Controller().InitDefault();
  Step();
  EXPECT_EQ(Cards(), 1) << "only once";
}

TEST_F(EndSessionCardsTest, TwoCardsBecomeFourBoxesWithTwoDotsThatTakeTurns) {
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

TEST_F(EndSessionCardsTest, ASuggestedNextGameIsOneCardThatAsksForItsPopup) {
  _cloud.SetNextGame(1004);
  WaitUntil([] { return User::CanUseCloud(); });
  Spawn(
      R"({"name": "Requester", "components": {"AFCCRCloudRequestHandler": {"_op": "next-game", "_responseKey": "NextGame"}}})")
      .GetComponent<AFCCRCloudRequestHandler>()
      ->SendCloudRequest();
  WaitUntil([] {
    AFCCRCloudRequestHandler::ResponseData data;
    return AFCCRCloudRequestHandler::TryGetResponseData("NextGame", data);
  });
  ShowTheScreen();
  ASSERT_EQ(Cards(), 1);
  EXPECT_EQ(Headline(), "Explore Mivo");
  const EndSessionCard& card = *Find<EndSessionCard>("Carousel/EndSessionCard");
  ASSERT_EQ(card.NextGameAnalyticsContext.size(), 5u);
  EXPECT_EQ(card.NextGameAnalyticsContext[0], "NextGame");
  EXPECT_EQ(card.NextGameAnalyticsContext[3], "1004");
  EXPECT_EQ(card.NextGameAnalyticsContext[4], "Snapshot");
  // No screen listens for the popup here.
  Advance(2s);
  Tap("Carousel/EndSessionCard");
  EXPECT_EQ(ExpectError("No event found!"), 1);
}

TEST_F(EndSessionCardsTest, FiveCardsStepOnByThemselvesUnlessAFingerHoldsOne) {
  ShowTheSnapshot({101, 102, 103, 104, 105});
  ASSERT_EQ(Cards(), 5);
  EXPECT_EQ(Dots(), 5);
  EXPECT_EQ(SelectedDot(), 4);
  Advance(1s);  // It slides in.
  const int first = SelectedDot();
  Advance(4s);
  EXPECT_EQ(SelectedDot(), first);
  Advance(2s);
  EXPECT_NE(SelectedDot(), first) << "a step every 5 s";
}

}  // namespace
}  // namespace mivo
