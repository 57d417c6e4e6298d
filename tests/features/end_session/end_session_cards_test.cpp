#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_test.h"
#include "engine/scene/content.h"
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
  const float hidden = Controller().GetObject().GetLocalPosition().y;
  Advance(2.8s);
  EXPECT_EQ(Cards(), 0);
  Advance(0.3s);
  EXPECT_EQ(Cards(), 1);
  EXPECT_EQ(Headline(), "Explore Mivo");
  EXPECT_FALSE(Carousel().IsEnabled());
  EXPECT_FALSE(Find("Dots")->IsActiveSelf());
  Advance(2s);
  EXPECT_FLOAT_EQ(Controller().GetObject().GetLocalPosition().y, hidden + 700) << "it slid in";
  Controller().InitDefault();
  Step();
  EXPECT_EQ(Cards(), 1) << "only once";
}

TEST_F(EndSessionCardsTest, TwoCardsBecomeFourBoxesWithTwoDotsThatTakeTurns) {
  ShowTheScreen();
  Controller().Init(Snapshot({101, 102}));
  Step();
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
  ShowTheScreen();
  Controller().Init(Snapshot({101}));
  Step();
  EXPECT_EQ(Cards(), 1);
  EXPECT_FALSE(Carousel().IsEnabled());
  EXPECT_FALSE(Find("Dots")->IsActiveSelf());
}

}  // namespace
}  // namespace mivo
