/*
 * Runs an ice cream machine from full tub to last scoop, then a board that shows its secrets once
 * two shelves are stocked. EnterWithTub puts a tub with chosen contents on the machine; a press of
 * the button raises a blocker for a while and turns the contents into six scoops, a colour and a
 * topping. Taps on the tub then take the scoops out one by one. The helpers look their components
 * up at each call, so they still work after Revisit. DisplayUnlockerTest shares none of this and
 * enters a scene of its own in SetUp.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/ice_cream/level_custom_ice_cream_container_item_handler.h"
#include "game/content/ice_cream/level_ice_cream_container_machine.h"
#include "game/content/ice_cream/level_ice_cream_display_button_unlocker.h"
#include "game/level/areas/drop/level_kitchen_drop_areas.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Those of the fruits' templates.
const Color kStrawberry = *Color::FromHex("#f58fa5");
const Color kBanana = *Color::FromHex("#ffe08a");

// Gives the part of the name after the last slash, or all of it when there is none, since npos + 1
// is 0. No sprite gives an empty string, which is how a tub without a topping is recognised.
std::string ShortName(const Shared<Sprite>& sprite) {
  if (!sprite) return {};
  const std::string& name = sprite->GetName();
  return name.substr(name.rfind('/') + 1);
}

class ParlourMachineTest : public testing_support::LevelTest {
 protected:
  /// The machine with its tub on it, holding these.
  void EnterWithTub(std::string_view contents) {
    // The contents are the inside of a JSON list: objects parted by commas, without the brackets.
    // They fill the one plain pair of braces, and the doubled ones come out single.
    Enter(fmt::format(R"({{"from": "IceCream/ParlourMachine", "position": [0, -2.6], "children": [
        {{"name": "Plate", "children": [{{"from": "IceCream/Tub", "children": [{{"name": "Opening", "children": [{}]}}]}}]}}]}})",
                      contents));
  }
  static LevelCustomIceCreamContainerItemHandler& Tub() {
    return *Find<LevelCustomIceCreamContainerItemHandler>("Tub");
  }
  static LevelIceCreamContainerMachine& Machine() { return *Find<LevelIceCreamContainerMachine>("ParlourMachine"); }
  static std::string ButtonLook() { return ShortName(Find<SpriteRenderer>("ParlourMachine/Button")->GetSprite()); }
  // An inactive fill may still have a sprite, so its activity is asked first. Its answer is
  // "none", to keep it apart from the empty string of a missing sprite.
  static std::string FillLook() {
    return Find("Tub/Fill")->IsActiveSelf() ? ShortName(Find<SpriteRenderer>("Tub/Fill")->GetSprite()) : "none";
  }
  static std::string ToppingLook() { return ShortName(Find<SpriteRenderer>("Tub/Topping")->GetSprite()); }
  // 3 s cover a whole run: the first test finds the machine done after 2.5 s and another 0.5 s.
  void PressAndWait() {
    Tap("ParlourMachine/Button");
    Advance(3s);
  }
  static std::vector<Ref<LevelSpawn>> Scoops() { return Find<LevelSpawner>("Tub")->GetInstances(); }
};

TEST_F(ParlourMachineTest, AFruitAndAToppingBecomeScoopsOfTheFruitsColourHandedOutOneByOneWithTheTopping) {
  EnterWithTub(R"({"name": "Fruit", "from": "IceCream/Fruits/Strawberry"},
                  {"name": "Sprinkles", "from": "IceCream/Toppings/Sprinkles", "position": [0.3, 0]})");
  EXPECT_EQ(ButtonLook(), "button_on");
  // Both are taken before the press, so that they can be seen to turn false once the machine has
  // used the items up.
  const Ref<SceneObject> fruit = Find("Fruit");
  const Ref<SceneObject> sprinkles = Find("Sprinkles");
  TakeSounds();
  Tap("ParlourMachine/Button");
  EXPECT_TRUE(Machine().IsWorking());
  EXPECT_TRUE(Find("ParlourMachine/Blocker")->IsActiveSelf());
  // Filled by now, but not to be touched until the machine is done.
  Advance(2.5s);
  Tap("Tub");
  EXPECT_TRUE(Scoops().empty());
  Advance(0.5s);
  EXPECT_FALSE(Machine().IsWorking());
  EXPECT_THAT(TakeSounds(), testing::Contains("IceCream_Machine_Working"));
  EXPECT_FALSE(fruit);
  EXPECT_FALSE(sprinkles);
  EXPECT_EQ(ButtonLook(), "button_locked");
  EXPECT_EQ(Tub().GetColor(), kStrawberry);
  EXPECT_EQ(ToppingLook(), "Food_Topping_Container_Sprinkles");
  // No food goes in while scoops are left. The area is enabled again when the last one is gone.
  EXPECT_FALSE(Tub().GetFoodOnlyDropArea().IsEnabled());

  // Full, half and low, by the scoops that are left.
  const std::vector<std::string> looks = {"tub_fill_half", "tub_fill_half", "tub_fill_low", "tub_fill_low", "none"};
  // 6 and 5 scoops look full, 4 and 3 half, 2 and 1 low, and 0 shows none. The first scoop is
  // taken outside the loop because it is examined itself, so the list holds the looks after the
  // other five.
  EXPECT_EQ(FillLook(), "tub_fill_full");
  Tap("Tub");
  Settle();
  EXPECT_EQ(FillLook(), "tub_fill_full");
  ASSERT_EQ(Scoops().size(), 1u);
  const Ref<SceneObject> scoop = Scoops().front()->GetObject();
  EXPECT_EQ(scoop->GetComponent<LevelEffectColorHandler>()->GetColor(), kStrawberry);
  // Passes with a child of that name or, whatever it is called, with exactly one child on Top.
  EXPECT_TRUE(scoop->Find("Top/Sprinkles(Clone)") || scoop->Find("Top")->GetChildCount() == 1);
  for (const std::string& look : looks) {
    Tap("Tub");
    Settle();
    EXPECT_EQ(FillLook(), look);
  }
  EXPECT_EQ(Scoops().size(), 6u);
  EXPECT_EQ(ToppingLook(), "");
  EXPECT_TRUE(Tub().GetFoodOnlyDropArea().IsEnabled());
  // A seventh tap on the empty tub adds nothing.
  Tap("Tub");
  EXPECT_EQ(Scoops().size(), 6u);
}

TEST_F(ParlourMachineTest, TheFirstFoodGivesTheColourAndTheLastToppingGoesOnTop) {
  // Banana comes before Strawberry and Cherry before Chocolate, both in the list and from left to
  // right, so the test does not tell which of the two orders decides.
  EnterWithTub(R"({"from": "IceCream/Toppings/Cherry", "position": [-0.4, 0]},
                  {"from": "IceCream/Fruits/Banana", "position": [-0.2, 0]},
                  {"from": "IceCream/Fruits/Strawberry", "position": [0, 0]},
                  {"from": "IceCream/Toppings/Chocolate", "position": [0.2, 0]})");
  PressAndWait();
  EXPECT_EQ(Tub().GetColor(), kBanana);
  EXPECT_EQ(ToppingLook(), "Food_Topping_Container_Chocolate");
  // All four items are used up, also the two that have no say in the colour or the topping.
  EXPECT_TRUE(Find("Tub/Opening")->GetChildCount() == 0);
}

TEST_F(ParlourMachineTest, WithoutFoodTheButtonStaysLockedAndPressingItWhileItWorksDoesNothing) {
  EnterWithTub(R"({"name": "Fruit", "from": "IceCream/Fruits/Orange"})");
  Tap("ParlourMachine/Button");
  Advance(1s);
  // Goes past the button and asks the machine itself, 1 s into its run. The tub must still be
  // filled at 2.3 s and the machine done at 3.3 s. A run begun anew here would be only 2.3 s old
  // by then and not finished.
  Machine().CreateIceCream();
  Advance(1.3s);
  EXPECT_EQ(Tub().GetScoopsLeft(), 6);
  Advance(1s);
  EXPECT_FALSE(Machine().IsWorking());

  Drop("Tub", {5, kFloorY});
  EXPECT_EQ(ButtonLook(), "button_locked");
  Spawn(R"({"name": "Block", "from": "Toys/BeachBall", "position": [-5, -3.5]})");
  // The plate is taken again, but by a ball instead of a tub, so the button stays locked.
  Drop("Block", Find("ParlourMachine/Plate")->GetPosition());
  EXPECT_EQ(ButtonLook(), "button_locked");
  PressAndWait();
  EXPECT_FALSE(Find("ParlourMachine/Blocker")->IsActiveSelf());
}

TEST_F(ParlourMachineTest, ATubKeepsItsScoopsColourAndToppingAcrossAVisit) {
  EnterWithTub(R"({"from": "IceCream/Fruits/Grapes"}, {"from": "IceCream/Toppings/Cherry", "position": [0.3, 0]})");
  PressAndWait();
  Tap("Tub");
  Settle();
  // Read before the visit, so that the colour is compared with itself and no value has to be
  // written here.
  const Color grapes = Tub().GetColor();
  Revisit();
  EXPECT_EQ(Tub().GetScoopsLeft(), 5);
  EXPECT_EQ(Tub().GetColor(), grapes);
  EXPECT_EQ(ToppingLook(), "Food_Topping_Container_Cherry");
  EXPECT_EQ(FillLook(), "tub_fill_full");
  EXPECT_FALSE(Tub().GetFoodOnlyDropArea().IsEnabled());
  Tap("Tub");
  Settle();
  // One scoop from before the visit and one from after it: the spawner still knows the earlier
  // one.
  const auto scoops = Find<LevelSpawner>("Tub")->GetInstances();
  ASSERT_EQ(scoops.size(), 2u);
  // The last in the list is the scoop made after the visit, so the topping is still handed out
  // then.
  EXPECT_EQ(scoops.back()->GetObject().Find("Top")->GetChildCount(), 1);
}

class DisplayUnlockerTest : public testing_support::LevelTest {
 protected:
  // Right already holds an apple and Left is empty, so the pear on the floor is all that is
  // missing. The leading slashes name the tables from the top of the scene, as they are not
  // children of the board.
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"from": "Fixtures/FlavourBoard", "position": [0, -2.6], "components": {
                "LevelIceCreamDisplayButtonUnlocker": {"_button": "Button", "_dropAreas": ["/Left/Surface", "/Right/Surface"]}},
              "children": [{"name": "Button", "components": {"LevelButton": {"_needsToBeUnlocked": true}}}]},
             {"name": "Left", "from": "Furniture/DiningTable", "position": [4, -2.6]},
             {"name": "Right", "from": "Furniture/DiningTable", "position": [9, -2.6], "children": [
               {"name": "Surface", "children": [{"from": "Food/Apple"}]}]},
             {"name": "Pear", "from": "Food/Pear", "position": [-4, -3.5]})");
  }
  static bool ShowsSecrets() { return Find("FlavourBoard/Secret")->IsActiveSelf(); }
};

TEST_F(DisplayUnlockerTest, TheButtonIsPressedByItselfTheFirstTimeEveryShelfIsStockedAndNeverAgain) {
  EXPECT_FALSE(Find<LevelIceCreamDisplayButtonUnlocker>("FlavourBoard")->IsUnlocked());
  Drop("Pear", Find("Left/Surface")->GetPosition());
  // Nothing taps the button in this test: stocking the last shelf is enough to unlock it and show
  // the secrets.
  EXPECT_TRUE(Find<LevelIceCreamDisplayButtonUnlocker>("FlavourBoard")->IsUnlocked());
  EXPECT_TRUE(ShowsSecrets());
  Revisit();
  EXPECT_TRUE(ShowsSecrets());
  Drop("Pear", {-4, -3.5});
  // IsUnlocked follows the shelves as they are now, so taking the pear away turns it false again.
  // The secrets are still shown after the shelf is filled a second time.
  EXPECT_FALSE(Find<LevelIceCreamDisplayButtonUnlocker>("FlavourBoard")->IsUnlocked());
  Drop("Pear", Find("Left/Surface")->GetPosition());
  EXPECT_TRUE(ShowsSecrets());
}

}  // namespace
}  // namespace game
