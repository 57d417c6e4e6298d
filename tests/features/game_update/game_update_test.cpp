#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_test.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/game_update/game_update_manager.h"
#include "features/game_update/game_update_window.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = testing_support::LoopbackServer::Reply;
using Call = testing_support::CloudStandIn::Call;

/// A home screen of its own, against the stand-in, on a 1280 × 720 screen.
class GameUpdateTest : public AnalyticsTest {
 protected:
  static constexpr std::string_view kWindow = "GameUpdate_Wide";

  void SetUp() override {
    AddScene("Home", R"({"children": [{"name": "Events", "components": {"EventSystem": {}}}]})");
    // The library's screens come from there once the device is known.
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
    AnalyticsTest::SetUp();
  }

  // Counts the requests of the whole test so far, so a caller that wants a new one compares with
  // an earlier count.
  int Requests() const { return static_cast<int>(std::ranges::count(_cloud.GetOps(), GameUpdateManager::OPERATION)); }
  void VisitHome() {
    // Earlier visits have left their requests in the log. Without this count the wait below would
    // end at once on a second visit, before the new request was sent.
    const int before = Requests();
    LoadScene("Home");
    WaitUntil([&] { return Requests() > before; });
    WaitForNetwork();
    Step(2);
  }
  /// The open one, which is not on its way out.
  static Ref<GameUpdateWindow> Window() {
    const Ref<GameUpdateWindow> window = Scenes::FindFirst<GameUpdateWindow>();
    // A window that is being destroyed can still be found, so it is reported as none.
    return window && !window->GetObject().IsBeingDestroyed() ? window : nullptr;
  }
  /// Taps the right or a wrong answer of the multiplication gate in front of the store.
  void AnswerTheGate(bool isRight) {
    Advance(0.6s);  // It pops in.
    const auto text = [](std::string_view name) { return Find<Text>(name)->GetText(); };
    const std::string drill = text("Drill");
    // The drill is read as one digit, a sign of one byte and another digit: "3x4" gives 3 * 4 and
    // looks for the label "12". Factors of two digits would break this.
    const std::string product = std::to_string((drill.at(0) - '0') * (drill.at(2) - '0'));
    // The search has no bound of its own and relies on one of the labels being the product.
    int right = 0;
    while (text(fmt::format("Answer{}/Label", right)) != product) ++right;
    // With three answers, the one after the right one is wrong for certain, and the remainder
    // wraps it round: if 2 is right, (2 + 1) % 3 taps 0.
    Tap(fmt::format("Answer{}", isRight ? right : (right + 1) % 3));
    Advance(1.2s);
  }
  void TapUpdateAndAnswer(bool isRight) {
    Advance(0.6s);
    Tap(fmt::format("{}/Panel/Update", kWindow));
    Advance(0.6s);
    // The window makes way for the gate, so a window seen after the answer is one that came back.
    EXPECT_FALSE(Window()) << "a grown-up answers first";
    AnswerTheGate(isRight);
  }
  /// The update records, by their kind, once all are sent: a batch on its way is both sent and still in memory.
  std::vector<int> UpdateRecords() {
    SendAll();
    std::vector<int> kinds;
    for (const Json& record : SentEvents()) {
      if (record.at("type") == static_cast<int>(EventType::Feature_GameUpdate)) {
        // The kind travels as text in the first place of the data. In these tests 1 goes with an
        // opening, 2 with the close button and 3 with a tap on Update.
        kinds.push_back(std::stoi(record.at("data").at(0).get<std::string>()));
      }
    }
    return kinds;
  }
};

TEST_F(GameUpdateTest, NoUpdateShowsNothingAndEveryVisitOfHomeAsksAgain) {
  VisitHome();
  EXPECT_FALSE(Window());
  LoadScene(kEmptyScene);
  Advance(0.1s);
  // The count still stands at 1 after another scene was loaded.
  EXPECT_EQ(Requests(), 1) << "only the home screen asks";
  VisitHome();
  EXPECT_EQ(Requests(), 2);
  EXPECT_FALSE(Window());
  EXPECT_THAT(UpdateRecords(), IsEmpty());
}

TEST_F(GameUpdateTest, AnOptionalUpdateCanBeClosed) {
  // Values other than "1" leave the update optional, even a word such as "yes".
  for (const std::string required : {"0", "yes", ""}) {
    _cloud.OfferGameUpdate(required);
    VisitHome();
    ASSERT_TRUE(Window()) << required;
    EXPECT_TRUE(Find(fmt::format("{}/Panel/Close", kWindow))->IsActiveSelf()) << required;
    Advance(0.6s);
    Tap(fmt::format("{}/Panel/Close", kWindow));
    Advance(0.6s);
    EXPECT_FALSE(Window()) << required;
  }
  // Three rounds of opening and closing, in the order in which they happened.
  EXPECT_THAT(UpdateRecords(), ElementsAre(1, 2, 1, 2, 1, 2));
}

TEST_F(GameUpdateTest, ARequiredUpdateHasNoCloseButtonAndShowsItsCover) {
  // The cover is 12 pixels wide so that its width alone tells it from another picture further
  // down.
  const std::string cover =
      _cloud.OfferGameUpdate("1", Texture(Vector2Int(12, 1), Color(0.4f, 0.7f, 0.9f)).EncodePng());
  VisitHome();
  ASSERT_TRUE(Window());
  EXPECT_FALSE(Find(fmt::format("{}/Panel/Close", kWindow))->IsActiveSelf());
  // Taps while it pops in are not taken.
  Tap(fmt::format("{}/Panel/Update", kWindow));
  // The download runs in real time, so the test waits for the stored file, under the name derived
  // from the cover's address.
  WaitUntil([&] {
    return FileManager::instance->SharedTextureExists(RemoteAssetsManager::Instance->GetTextureNameForUrl(cover));
  });
  Advance(0.5s);
  EXPECT_EQ(Find<SpriteImage>(fmt::format("{}/Panel/Cover/Picture", kWindow))->GetSprite()->GetTexture()->GetWidth(),
            12);
  // A lone 1 also shows that the early tap on Update was not taken, as that would have added a 3.
  EXPECT_THAT(UpdateRecords(), ElementsAre(1));
}

TEST_F(GameUpdateTest, ARequiredUpdateComesBackAfterTheStoreWithoutASecondPopupOpen) {
  _cloud.OfferGameUpdate("1");
  VisitHome();
  TapUpdateAndAnswer(/*isRight=*/true);
  ASSERT_TRUE(Window());
  EXPECT_FALSE(Find(fmt::format("{}/Panel/Close", kWindow))->IsActiveSelf());
  // The window was shown twice, but its return after the gate adds no second 1.
  EXPECT_THAT(UpdateRecords(), ElementsAre(1, 3));
}

TEST_F(GameUpdateTest, AnOptionalUpdateEndsAtTheStoreAndComesBackWhenTheGateIsFailed) {
  _cloud.OfferGameUpdate("0");
  VisitHome();
  TapUpdateAndAnswer(/*isRight=*/true);
  EXPECT_FALSE(Window());
  VisitHome();
  TapUpdateAndAnswer(/*isRight=*/false);
  ASSERT_TRUE(Window());
  EXPECT_TRUE(Find(fmt::format("{}/Panel/Close", kWindow))->IsActiveSelf());
  // The 3 is recorded at the tap on Update, whatever the answer at the gate: the failed round
  // leaves 1, 3 just like the passed one.
  EXPECT_THAT(UpdateRecords(), ElementsAre(1, 3, 1, 3));
}

TEST_F(GameUpdateTest, TheBurstsFallByTheScreensHeight) {
  _cloud.OfferGameUpdate("0");
  VisitHome();
  ASSERT_TRUE(Window());
  // Read from the template, which still has its unscaled value, and not from the open window.
  const float template_gravity = Templates::Load<GameUpdateWindow>("MivoCore/Windows/GameUpdate/GameUpdate_Wide")
                                     ->GetObject()
                                     .Find("Panel/BurstLeft")
                                     ->GetComponent<ParticleSystem>()
                                     ->GetSettings()
                                     .gravity;
  // On this screen the factor is 720 / 2048, about 0.35, so a gravity of 100 would become about
  // 35.2. Multiplying first keeps the sum in floating point; 720 / 2048 by itself would be an
  // integer 0.
  EXPECT_FLOAT_EQ(Find<ParticleSystem>(fmt::format("{}/Panel/BurstLeft", kWindow))->GetSettings().gravity,
                  template_gravity * 720 / 2048);
}

// The title, the line under it and the cover each keep a little air between them.
TEST_F(GameUpdateTest, TheTitleItsPromptAndTheCoverStandApart) {
  _cloud.OfferGameUpdate("0");
  VisitHome();
  ASSERT_TRUE(Window());
  Advance(0.6s);  // It pops in.
  // Measures the laid-out text and not its box, which may be larger, and gives its bottom and top
  // in world coordinates.
  const auto drawn = [](std::string_view name) {
    const Text& text = *Find<Text>(fmt::format("{}/Panel/{}", kWindow, name));
    const Rect extent = text.GetLayout().GetExtent();
    return std::pair(text.GetObject().TransformPoint(extent.GetMin()).y,
                     text.GetObject().TransformPoint(extent.GetMax()).y);
  };
  const auto [titleBottom, titleTop] = drawn("Title");
  const auto [promptBottom, promptTop] = drawn("Prompt");
  const float coverTop =
      Find(fmt::format("{}/Panel/Cover", kWindow))->GetComponent<RectTransform>()->GetWorldBounds().GetMax().y;
  // A fifth of the prompt's own height: a prompt 30 high asks for gaps of more than 6. As y grows
  // upwards, each gap is the upper item's bottom less the lower one's top.
  const float air = (promptTop - promptBottom) * 0.2f;
  EXPECT_GT(titleBottom - promptTop, air);
  EXPECT_GT(promptBottom - coverTop, air);
}

TEST_F(GameUpdateTest, AFailedOrEmptyAnswerShowsNothing) {
  // Three answers that arrive properly signed but hold no usable update: an empty object, a text
  // in place of an object, and no entry at all.
  for (const std::string verified : {R"({"game_update": {}})", R"({"game_update": "1"})", R"({})"}) {
    // The text is captured by value because the handler stays in place after this round's loop
    // variable is gone.
    _cloud.Handle(std::string(GameUpdateManager::OPERATION),
                  [this, verified](const Call& call) { return _cloud.AcceptSigned(call, verified); });
    VisitHome();
    EXPECT_FALSE(Window()) << verified;
  }
  _cloud.Handle(std::string(GameUpdateManager::OPERATION),
                [](const Call&) { return testing_support::CloudStandIn::Refuse(500, "DOWN"); });
  VisitHome();
  // The failure is logged when the answer is handled, so the errors are counted only after it has
  // turned up.
  WaitUntil([&] { return WasLogged("GameUpdateResponse: op[getGameUpdate]"); });
  EXPECT_EQ(ExpectError("GameUpdateResponse: op[getGameUpdate]"), 1);
  EXPECT_EQ(ExpectError("error[HTTP status 500]"), 1);
  EXPECT_FALSE(Window());
}

}  // namespace
}  // namespace mivo
