/*
 * Checks the two guards of a shop: a till that adds up prices and an alarm gate that reacts to
 * carried characters. Goods reach the till by landing on the belt, where the cashier scans them
 * after a short wait, or by being held to the hand scanner; both add to one total, which the
 * display shows as text and a card clears. The tests move things by hand and let a few steps or a
 * fraction of a second pass before they look, because areas and timers need that time to react.
 */
#include "engine/render/draw_order.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "engine/text/world_text.h"
#include "game/content/supermarket/level_cash_register.h"
#include "game/content/supermarket/level_store_alarm.h"
#include "game/level/areas/special/level_drag_action_area.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;

class CashRegisterTest : public testing_support::LevelTest {
 protected:
  void EnterWithTill(std::string_view more = {}) {
    std::string objects = fmt::format(R"({{"from": "Supermarket/Checkout", "position": [0, -3.2],
        "components": {{"LevelCashRegister": {{"_character": "/Cashier"}}}}}},
        {{"name": "Cashier", "from": "Level/LevelCharacter", "position": [0, -2.55],
         "components": {{"LevelCharacter": {{"_sceneCharacterId": {}}}, "LevelCashRegisterCharacterHandler": {{}}}}}})",
                                      kNell);
    // The extra objects come in as an argument, so their braces need no doubling. The comma joins
    // them to the list that Enter receives.
    if (!more.empty()) objects += fmt::format(", {}", more);
    Enter(objects);
  }
  static std::string Display() { return Find<WorldText>("Checkout/Till/Display")->GetText(); }
  static Ref<LevelCashRegisterMonitor> Monitor() { return Find<LevelCashRegisterMonitor>("Checkout/Till"); }
  static Vector2 Belt() { return Find("Checkout/Surface")->GetPosition(); }
  static Vector2 Scanner() { return Find("Checkout/Scanner")->GetPosition() + Vector2(0, 0.1f); }
  static std::string CashierAnimation() {
    return Find<LevelCharacter>("Cashier")->GetMySkeletonAnimation().GetCurrent(0)->GetName();
  }
};

TEST_F(CashRegisterTest, TheCashierScansWhatLandsOnTheBeltAndACardPaysForIt) {
  EnterWithTill(R"({"name": "Eggs", "from": "Supermarket/Goods/Eggs", "position": [-5, -4]},
      {"from": "Items/Errands/CreditCard", "position": [5, -4]})");
  // Fixes the price that the text "2" relies on further down.
  ASSERT_EQ(LevelCashRegisterMonitor::GetPrice(*Item("Eggs")), 2);
  LetGo("Eggs", Belt());
  AdvanceUntil([] { return !Item("Eggs")->IsMoving(); });
  ASSERT_EQ(Item("Eggs")->GetObject().GetParent(), Find("Checkout/Surface"));
  EXPECT_EQ(CashierAnimation(), "CA/Scanner/Scanning_Loop");
  // Landing starts the scan but does not price yet. The display is still empty at this moment and
  // shows the price 0.31 seconds later.
  EXPECT_EQ(Display(), "");
  TakeSounds();
  Advance(0.31s);
  EXPECT_EQ(Display(), "2");
  EXPECT_TRUE(DrawOrder::IsInFront(*Find("Checkout/Till/Display"), *Find("Checkout/Till")));
  Advance(1s);
  EXPECT_THAT(TakeSounds(), Contains("Scanner_Z1B4L1_beep_sound"));
  // The scanning loop has ended by itself and the cashier stands idle again.
  EXPECT_EQ(CashierAnimation(), "Idle_Stand_1");

  Carry("CreditCard", Find("Checkout/Reader/Screen")->GetPosition() - Vector2(0, 0.25f));
  // Paying empties the text altogether instead of showing "0".
  EXPECT_EQ(Display(), "");
  EXPECT_EQ(Monitor()->GetMoneyAmount(), 0);
}

TEST_F(CashRegisterTest, OfTwoThingsLandingTogetherOnlyTheLaterIsPriced) {
  EnterWithTill(R"({"name": "Eggs", "from": "Supermarket/Goods/Eggs", "position": [-5, -4]},
      {"name": "Soup", "from": "Supermarket/Goods/Soup", "position": [-3, -4]})");
  // The two land 0.6 to either side of the middle, so both find room. Soup is let go as soon as
  // Eggs lies still, while the scan of Eggs is still waiting; the later landing takes its place,
  // and Eggs adds nothing to the total.
  LetGo("Eggs", Belt() - Vector2(0.6f, 0));
  AdvanceUntil([] { return !Item("Eggs")->IsMoving(); });
  LetGo("Soup", Belt() + Vector2(0.6f, 0));
  Settle();
  EXPECT_EQ(Monitor()->GetMoneyAmount(), LevelCashRegisterMonitor::GetPrice(*Item("Soup")));
}

TEST_F(CashRegisterTest, TheHandScannerPricesOneThingASecondAndNeverACharacter) {
  EnterWithTill(R"({"name": "Eggs", "from": "Supermarket/Goods/Eggs", "position": [-5, -4]},
      {"name": "Jam", "from": "Supermarket/Goods/Jam", "position": [-3, -4]},
      {"name": "Kim", "from": "Level/LevelCharacter", "position": [6, -4], "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}})");
  const Ref<SpriteRenderer> window = Find<SpriteRenderer>("Checkout/Scanner");
  // The sprite at rest is kept for comparison: the window must differ from it during a scan and
  // return to it afterwards.
  const Shared<Sprite> off = window->GetSprite();
  const auto scanner = Find<LevelDragActionArea>("Checkout/Scanner");
  Carry("Kim", Scanner());
  Step(2);
  // Kim is set down far from the scanner before Eggs is picked up, since one thing is carried at a
  // time.
  CarryOn("Kim", {6, -4});
  Release();
  Settle();
  EXPECT_EQ(Monitor()->GetMoneyAmount(), 0);

  TakeSounds();
  Carry("Eggs", Scanner());
  // Gives the scanner area time to notice what is held over it.
  Step(2);
  EXPECT_EQ(Monitor()->GetMoneyAmount(), 2);
  // Within the second after a scan, nothing more is priced.
  scanner->OnItemEnterAction(*Item("Jam"));
  EXPECT_EQ(Monitor()->GetMoneyAmount(), 2);
  // Just longer than the pause of one second. Eggs is still held at the scanner all this while and
  // is not priced again, as the sum below shows.
  Advance(1.05s);
  EXPECT_EQ(window->GetSprite(), off);
  EXPECT_THAT(TakeSounds(), Contains("Scanner_Z1B4L1_beep_sound"));
  // The area is told of Jam directly, because Eggs is still in hand.
  scanner->OnItemEnterAction(*Item("Jam"));
  EXPECT_NE(window->GetSprite(), off);
  EXPECT_EQ(Monitor()->GetMoneyAmount(), 2 + LevelCashRegisterMonitor::GetPrice(*Item("Jam")));
  Release();
}

TEST_F(CashRegisterTest, ATotalTooLongForTheDisplayShowsItsLeadingDigitsAndKeepsCounting) {
  EnterWithTill();
  Monitor()->AddMoney(123456);
  EXPECT_EQ(Display(), "12345");
  Monitor()->AddMoney(1);
  EXPECT_EQ(Monitor()->GetMoneyAmount(), 123457);
  EXPECT_EQ(Display(), "12345");
  // 123457 - 123400 leaves 57, which fits the display whole. Had the total been cut to the 12345
  // on show, the result would be negative.
  Monitor()->AddMoney(-123400);
  EXPECT_EQ(Display(), "57");
}

class StoreAlarmTest : public testing_support::LevelTest {
 protected:
  void EnterWithGate() {
    Enter(R"({"name": "Gate", "from": "Supermarket/SecurityGate", "position": [0, -3.4]},
        {"name": "Kim", "from": "Level/LevelCharacter", "position": [-5, -4], "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}},
        {"name": "Jam", "from": "Supermarket/Goods/Jam", "position": [-7, -4]})");
  }
  // Sound and light are asked for separately, because they can differ: after a release in the gate
  // the light stays on while the ringing has ended.
  static bool IsRinging() { return Find<LevelStoreAlarm>("Gate/Sensor")->IsAlarmOn(); }
  static bool IsLit() { return Find("Gate/LeftPost/Alarm")->IsActiveSelf(); }
  static Vector2 Inside() { return Find("Gate/Sensor")->GetPosition(); }
};

TEST_F(StoreAlarmTest, ACharacterCarriedThroughWithSomethingInHandSetsItOff) {
  EnterWithGate();
  // First with empty hands, to show that passing through is not enough to ring.
  Carry("Kim", Inside());
  Step(2);
  EXPECT_FALSE(IsRinging());
  CarryOn("Kim", {-5, -2});
  Release();
  Settle();

  Find<LevelCharacter>("Kim")->GetInteractionHandler().PutInHand(*Item("Jam"), CharacterHandType::LeftHand);
  TakeSounds();
  Carry("Kim", Inside());
  Step(2);
  EXPECT_TRUE(IsRinging());
  EXPECT_TRUE(IsLit());
  Advance(0.4s);
  EXPECT_THAT(TakeSounds(), Contains("Store_Alarm_Z1B4L1"));
  // Carried out on the far side, still holding the Jam: leaving the sensor ends both the sound and
  // the light.
  CarryOn("Kim", {5, -2});
  Step(2);
  EXPECT_FALSE(IsRinging());
  EXPECT_FALSE(IsLit());
  Release();
  Settle();
}

TEST_F(StoreAlarmTest, ACharacterLetGoInTheRingingGateLooksAboutScared) {
  EnterWithGate();
  Find<LevelCharacter>("Kim")->GetInteractionHandler().PutInHand(*Item("Jam"), CharacterHandType::RightHand);
  Carry("Kim", Inside());
  Step(2);
  ASSERT_TRUE(IsRinging());
  // Letting go inside the gate ends the ringing too, but the lamp stays lit and the character
  // plays its scared animation.
  Release();
  Settle();
  const Ref<LevelCharacter> kim = Find<LevelCharacter>("Kim");
  EXPECT_FALSE(IsRinging());
  EXPECT_TRUE(IsLit());
  EXPECT_EQ(kim->GetMySkeletonAnimation().GetCurrent(0)->GetName(), "CA/Security_Gate/Scared_Looking_Around");
}

}  // namespace
}  // namespace game
