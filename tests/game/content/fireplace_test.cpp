/*
 * Works a hidden fireplace by its two buttons and follows the stove and its cover through the
 * two-second move. The opening refuses dropped things until the stove is fully down, and taps
 * during the move are ignored. An open fireplace must also come back open after a revisit.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/fireplace/level_fireplace.h"
#include "game/level/areas/level_undroppable_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class FireplaceTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"from": "Cabin/HiddenFireplace", "position": [0, -2.2]})");
  }
  static LevelFireplace& Fireplace() { return *Find<LevelFireplace>("Stove"); }
  static float StoveY() { return Find("Stove")->GetLocalPosition().y; }
  static float CoverY() { return Find("Cover")->GetLocalPosition().y; }
  // The enabled area is what keeps things out of the opening, so shut means enabled.
  static bool IsShut() { return Find<LevelUndroppableArea>("Opening")->IsEnabled(); }
  static std::string Look(std::string_view button) { return Find<SpriteRenderer>(button)->GetSprite()->GetName(); }
};

TEST_F(FireplaceTest, TheOpenButtonBringsTheStoveDownOverTwoSecondsAndNothingAnswersMeanwhile) {
  Tap("OpenButton");
  EXPECT_EQ(Look("OpenButton"), "button_open_on");
  Advance(1s);
  // Halfway through the two seconds the stove is halfway down: -3.25 / 2 = -1.625.
  EXPECT_NEAR(StoveY(), -1.625f, 0.1f);
  EXPECT_TRUE(IsShut());
  Tap("CloseButton");
  EXPECT_EQ(Look("CloseButton"), "button_close_off");
  Advance(1.1s);
  // At 2.1 seconds the stove is fully down, which it would not be had the tap on CloseButton been
  // taken.
  EXPECT_FLOAT_EQ(StoveY(), -3.25f);
  EXPECT_FLOAT_EQ(CoverY(), 6.15f);
  EXPECT_TRUE(Fireplace().IsOpen());
  EXPECT_FALSE(IsShut());
  EXPECT_EQ(Look("OpenButton"), "button_open_off");

  Tap("CloseButton");
  Advance(2.1s);
  EXPECT_FLOAT_EQ(StoveY(), 0);
  EXPECT_FLOAT_EQ(CoverY(), 3.495f);
  EXPECT_TRUE(IsShut());
}

TEST_F(FireplaceTest, OpeningAnOpenFireplaceReplaysTheMoveFromTheStart) {
  Tap("OpenButton");
  Advance(2.1s);
  Tap("OpenButton");
  Advance(0.5s);
  // A quarter of the move from the top is -3.25 / 4 = -0.8125. Without a restart the stove would
  // still be at -3.25.
  EXPECT_NEAR(StoveY(), -0.8125f, 0.1f);
}

TEST_F(FireplaceTest, AFireplaceFoundOpenIsOpenAndLetsThingsIntoItsOpening) {
  Tap("OpenButton");
  Advance(2.1s);
  Revisit();
  EXPECT_TRUE(Fireplace().IsOpen());
  EXPECT_FLOAT_EQ(StoveY(), -3.25f);
  EXPECT_FLOAT_EQ(CoverY(), 6.15f);
  EXPECT_FALSE(IsShut());
}

}  // namespace
}  // namespace game
