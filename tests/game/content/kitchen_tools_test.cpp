/*
 * Checks a toaster, which cooks bread and throws out whatever sits in its slot, and a burner whose
 * ring heats a pan. Items are dropped into place, the appliance is tapped, and cooking is read
 * from the item's own cookable handler.
 */
#include "game/behaviours/food/level_cookable_item_handler.h"
#include "game/level/areas/special/level_fry_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class KitchenToolsTest : public testing_support::LevelTest {
 protected:
  /// Just above the slot, and above the floor too, which would take what is let go lower.
  static constexpr Vector2 kSlot{0, -1.9f};

  // A comma is always written after the toaster, so more must hold at least one object and must
  // not start with a comma.
  void EnterWithToaster(std::string_view more) {
    Enter(fmt::format(R"({{"from": "Kitchen/Toaster", "position": [0, -2.9]}}, {})", more));
  }
  static bool IsInSlot(std::string_view name) { return Find(name)->GetParent() == Find("Toaster/Slot"); }
};

TEST_F(KitchenToolsTest, AToasterToastsBreadAndThrowsItToOneSide) {
  EnterWithToaster(R"({"from": "Food/Bread", "position": [-5, -4]})");
  Drop("Bread", kSlot);
  ASSERT_TRUE(IsInSlot("Bread"));
  TakeSounds();
  Tap("Toaster");
  EXPECT_TRUE(Find<LevelCookableItemHandler>("Bread")->IsCooked());
  EXPECT_THAT(TakeSounds(), ::testing::Contains("Toaster_Z1B3L1"));
  Settle();
  EXPECT_FALSE(IsInSlot("Bread"));
  // The side is left open by taking the absolute value: x may end near -1 or near 1, within 0.15.
  EXPECT_NEAR(std::abs(Find("Bread")->GetPosition().x), 1, 0.15f);
}

TEST_F(KitchenToolsTest, AToasterLetsAToyGoAndAnEmptyOneDoesNotHop) {
  EnterWithToaster(R"({"from": "Garden/Acorn", "position": [-5, -4]})");
  Tap("Toaster");
  Step(3);
  EXPECT_FALSE(Item("Toaster")->IsMoving());

  Drop("Acorn", kSlot);
  ASSERT_TRUE(IsInSlot("Acorn"));
  Tap("Toaster");
  // Checked straight after the tap, while the hop is still under way. Settle would let it end.
  EXPECT_TRUE(Item("Toaster")->IsMoving());
  Settle();
  EXPECT_FALSE(IsInSlot("Acorn"));
}

TEST_F(KitchenToolsTest, ABurnerLightsItsRingAtATapAndAPanOnItFries) {
  Enter(
      R"({"from": "Campfire/Burner", "position": [0, -3.5], "children": [{"name": "Ring", "children": [{"from": "Kitchen/Pan"}]}]},
           {"from": "Food/Sausage", "position": [-5, -4]})");
  Drop("Sausage", Find("Pan/Inside")->GetPosition() + Vector2(0, 0.2f));
  // The same 1.5 s is spent with the burner off and then on, so the heat and not the time in the
  // pan is what cooks the sausage.
  Advance(1.5s);
  EXPECT_FALSE(Find<LevelCookableItemHandler>("Sausage")->IsCooked());
  Tap("Burner");
  EXPECT_TRUE(Find<LevelFryArea>("Burner/Ring")->IsOn());
  EXPECT_TRUE(Find("Burner/Flame")->IsActiveSelf());
  Advance(1.5s);
  EXPECT_TRUE(Find<LevelCookableItemHandler>("Sausage")->IsCooked());
  Tap("Burner");
  EXPECT_FALSE(Find("Burner/Flame")->IsActiveSelf());
}

}  // namespace
}  // namespace game
