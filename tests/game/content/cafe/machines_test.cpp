/*
 * Tests a coffee machine and a toy capsule machine, which both hand out objects through a spawner
 * and keep the newest three. On the first, the arrows choose a drink and a tap on the screen fills
 * a cup; on the second, a coin from the bowl brings a capsule, and a tap on the capsule brings a
 * toy. Looks are compared by sprite path, before and after Revisit, to show that the choice was
 * saved with the object.
 */
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/drinks/level_drinkable_with_fill_item_handler.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/cafe/level_coffee_machine.h"
#include "game/content/gachapon/level_gachapon_machine.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;

class CafeMachinesTest : public testing_support::LevelTest {
 protected:
  static Ref<LevelCoffeeMachine> Machine() { return Find<LevelCoffeeMachine>("Coffee"); }
  static std::string ScreenSprite() { return Find<SpriteRenderer>("Coffee/Screen")->GetSprite()->GetPath(); }
  static std::vector<Ref<LevelCoffeeMachineCoffeeCup>> Cups() {
    std::vector<Ref<LevelCoffeeMachineCoffeeCup>> cups;
    for (const auto& spawn : Find<LevelSpawner>("Coffee")->GetInstances()) {
      // An entry may no longer point to an object, so it is tested before use; the sizes checked
      // below count only live cups.
      if (spawn) cups.push_back(spawn->GetComponent<LevelCoffeeMachineCoffeeCup>());
    }
    return cups;
  }
  static std::vector<Ref<LevelGachaponMachineCapsule>> Capsules() {
    std::vector<Ref<LevelGachaponMachineCapsule>> capsules;
    for (const auto& spawn : Find<LevelSpawner>("Toys")->GetInstances()) {
      if (spawn) capsules.push_back(spawn->GetComponent<LevelGachaponMachineCapsule>());
    }
    return capsules;
  }
  static std::vector<std::string> CapsulePaths() {
    std::vector<std::string> paths;
    for (const auto& capsule : Capsules()) paths.push_back(capsule->GetSpritePath());
    return paths;
  }
  void EnterWithCoffeeMachine() { Enter(R"({"name": "Coffee", "from": "Cafe/CoffeeMachine", "position": [0, -2.6]})"); }
  void EnterWithToyMachine() {
    Enter(R"({"name": "Toys", "from": "Cafe/GachaponMachine", "position": [0, -2.6]},
             {"name": "Bowl", "from": "Cafe/CoinBowl", "position": [-5, -2.6]},
             {"name": "Car", "from": "Toys/Car", "position": [4, -3.5]})");
  }
  // The bowl gives a coin when tapped, and the coin is then dropped on the slot. The slot's
  // position is in world units and fits a machine entered at (0, -2.6). The second wait covers the
  // crank and the fall of the capsule.
  void InsertCoin() {
    Tap("Bowl");
    Settle();
    Drop("Coin", {0.48f, -0.9f});
    Advance(1s);
    Settle();
  }
};

TEST_F(CafeMachinesTest, TheArrowsGoRoundTheThreeDrinksAndTheChoiceIsKept) {
  EnterWithCoffeeMachine();
  EXPECT_EQ(ScreenSprite(), "Level/CoffeeMachine/CoffeTypes/Coffee_Machine_Select_Drink_01_Z1B2");
  TakeSounds();
  Tap("Coffee/LeftArrow");
  // Types run from 0 to 2, so one step left of 0 is 2; the taps to the right then go 0, 1 and
  // later 2, 0.
  EXPECT_EQ(Machine()->GetDrinkType(), 2);
  EXPECT_THAT(TakeSounds(), Contains("Coffee Machine Drink Selection"));
  Tap("Coffee/RightArrow");
  Tap("Coffee/RightArrow");
  EXPECT_EQ(Machine()->GetDrinkType(), 1);
  Tap("Coffee/RightArrow");
  Tap("Coffee/RightArrow");
  EXPECT_EQ(Machine()->GetDrinkType(), 0);
  // Leaves the choice at 2, since a restored 0 could not be told from a fresh machine.
  Tap("Coffee/LeftArrow");
  Revisit();
  EXPECT_EQ(Machine()->GetDrinkType(), 2);
  // The number in the sprite's name is one more than the type: type 2 shows 03.
  EXPECT_EQ(ScreenSprite(), "Level/CoffeeMachine/CoffeTypes/Coffee_Machine_Select_Drink_03_Z1B2");
}

TEST_F(CafeMachinesTest, AnEmptySlotGetsANewCupOfTheChosenDrinkAndOnlyTheNewestThreeStay) {
  EnterWithCoffeeMachine();
  Tap("Coffee/RightArrow");
  Tap("Coffee/Screen");
  ASSERT_EQ(Cups().size(), 1U);
  const Ref<LevelCoffeeMachineCoffeeCup> cup = Cups().front();
  EXPECT_EQ(cup->GetSpritePath(), "Level/CoffeeMachine/CoffeCups/Coffee_Cup_02_Z1B2");
  // It can't be taken while it fills.
  EXPECT_FALSE(cup->IsEnabled());
  Advance(1.2s);
  EXPECT_TRUE(cup->IsEnabled());
  EXPECT_TRUE(cup->DrinkableWithFillItemHandler()->HasDrinkLeft());

  for (int i = 0; i < 3; ++i) {
    Drop(cup->GetObject().GetName(), {6 + 2.0f * static_cast<float>(i), kFloorY});
    Tap("Coffee/Screen");
    Advance(1.2s);
  }
  // One cup from before the loop and three from inside it make four, so the oldest had to go.
  EXPECT_EQ(Cups().size(), 3U);

  Revisit();
  for (const auto& restored : Cups()) {
    EXPECT_EQ(restored->GetSpritePath(), "Level/CoffeeMachine/CoffeCups/Coffee_Cup_02_Z1B2");
  }
}

TEST_F(CafeMachinesTest, AFullCupInTheSlotOrOneThatFillsIsLeftAlone) {
  EnterWithCoffeeMachine();
  Tap("Coffee/Screen");
  // Clears the sounds of the first, rightful tap; a loop heard after this could only come from the
  // taps below.
  TakeSounds();
  Advance(0.3s);
  Tap("Coffee/Screen");
  Advance(1.2s);
  // By now 1.5 s have passed, more than the 1.2 s of filling, so this tap meets a full cup where
  // the one before met a filling one.
  Tap("Coffee/Screen");
  EXPECT_EQ(Cups().size(), 1U);
  EXPECT_THAT(TakeSounds(), Not(Contains("Coffee Machine Loop")));
}

TEST_F(CafeMachinesTest, ACoinTurnsTheCrankAndDropsACapsuleOfARandomColourInTheTray) {
  EnterWithToyMachine();
  TakeSounds();
  InsertCoin();
  EXPECT_THAT(TakeSounds(), Contains("Toy_Machine_Switch"));
  ASSERT_EQ(Capsules().size(), 1U);
  EXPECT_EQ(Capsules().front()->GetCurrentDropArea(), Find<LevelDropArea>("Toys/Tray"));
  EXPECT_THAT(CapsulePaths(), Each(MatchesRegex("Level/GachaponMachine/Capsules/Gachapon_Capsule_0[123]_Z1B2")));
  // The recorded path and the sprite on show are separate, so both have to agree.
  EXPECT_EQ(Find<SpriteRenderer>(Capsules().front()->GetObject().GetName())->GetSprite()->GetPath(),
            Capsules().front()->GetSpritePath());

  for (int i = 0; i < 3; ++i) InsertCoin();
  // Four coins in all, and the limit of three holds here too.
  EXPECT_EQ(Capsules().size(), 3U);
  const std::vector<std::string> paths = CapsulePaths();
  Revisit();
  EXPECT_EQ(CapsulePaths(), paths);
}

TEST_F(CafeMachinesTest, TheSlotTakesOnlyCoins) {
  EnterWithToyMachine();
  // The same spot that InsertCoin uses, so only the kind of item makes the difference.
  Drop("Car", {0.48f, -0.9f});
  Advance(1s);
  EXPECT_THAT(Capsules(), IsEmpty());
}

TEST_F(CafeMachinesTest, ACapsuleOpensIntoAToyOfOneOfSixLooks) {
  EnterWithToyMachine();
  InsertCoin();
  const std::string capsule = Capsules().front()->GetObject().GetName();
  Tap(capsule);
  Settle();
  // Toy is the thing from the capsule; the machine itself is entered as Toys.
  const Ref<LevelGachaponMachineToy> toy = Find<LevelGachaponMachineToy>("Toy");
  ASSERT_TRUE(toy);
  EXPECT_THAT(toy->GetSpritePath(), MatchesRegex("Level/GachaponMachine/Toys/Gachapon_Toy_0[1-6]_Z1B2"));
  const std::string path = toy->GetSpritePath();
  Revisit();
  EXPECT_EQ(Find<LevelGachaponMachineToy>("Toy")->GetSpritePath(), path);
}

TEST_F(CafeMachinesTest, AToyWhoseSavedLookIsGoneKeepsItsOwn) {
  Enter(R"({"name": "Toy", "from": "Cafe/Toy", "position": [0, -3.5]})");
  const Ref<LevelGachaponMachineToy> toy = Find<LevelGachaponMachineToy>("Toy");
  const Shared<Sprite> own = Find<SpriteRenderer>("Toy")->GetSprite();
  PersistentData data = toy->GetPersistentData();
  // Look 09 lies outside the range 01 to 06 that a capsule can give, so the toy has to keep the
  // sprite it already shows.
  PDUtils::AddData(data, LevelGachaponMachineToyPD{"Level/GachaponMachine/Toys/Gachapon_Toy_09_Z1B2"});
  toy->SetPersistentData(data, {});
  EXPECT_EQ(Find<SpriteRenderer>("Toy")->GetSprite(), own);
}

}  // namespace
}  // namespace game
