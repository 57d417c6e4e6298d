/*
 * Drops goods into a recycling machine and checks what comes out. An accepted item is used up, the
 * machine works for a while, and the next product from its list appears under the output object.
 * Food, and goods offered while it works, are refused and stay in the level. The tests therefore
 * wait for one cycle to end before they feed the next item.
 */
#include "game/content/machines/level_recycle_machine.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;

class RecycleMachineTest : public testing_support::LevelTest {
 protected:
  // `more` follows a comma in the scene text, so it must hold at least one object. Three outcomes
  // are set here to keep the expected order independent of the prefab's own list.
  void EnterWithMachine(std::string_view more) {
    Enter(fmt::format(R"({{"name": "Recycler", "from": "Supermarket/RecycleMachine", "position": [0, -2.7],
        "components": {{"LevelRecycleMachine": {{"_outcomes": ["Toys/Car", "Toys/Football", "Toys/HeartBlock"]}}}}}}, {})",
                      more));
  }
  static Ref<LevelRecycleMachine> Machine() { return Find<LevelRecycleMachine>("Recycler"); }
  static Vector2 Input() { return Find("Recycler/Input")->GetPosition() + Vector2(0, 0.3f); }
  // Names are listed in child order, so comparing the whole vector checks both which products came
  // out and their sequence.
  static std::vector<std::string> Output() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& child : Find("Recycler/Output")->GetChildren()) names.push_back(child->GetName());
    return names;
  }
};

TEST_F(RecycleMachineTest, WhatGoesInComesOutAsTheNextProductInTurn) {
  EnterWithMachine(R"({"name": "A", "from": "Supermarket/Goods/Jam", "position": [-3, -4]},
      {"name": "B", "from": "Supermarket/Goods/Soup", "position": [-4, -4]},
      {"name": "C", "from": "Supermarket/Goods/Milk", "position": [-5, -4]},
      {"name": "D", "from": "Supermarket/Goods/Pasta", "position": [-6, -4]})");
  // Sounds made while the level was set up are discarded, so the later check sees what the drop
  // caused.
  TakeSounds();
  Drop("A", Input());
  EXPECT_TRUE(Machine()->IsInProgress());
  EXPECT_THAT(TakeSounds(), Contains("Recycle_Machine_Z1B4L1-full_recycling_seq"));
  EXPECT_EQ(Find("Recycler/Input")->GetChildCount(), 0);
  ASSERT_TRUE(AdvanceUntil([] { return !Machine()->IsInProgress(); }));
  EXPECT_EQ(Output(), std::vector<std::string>{"Car"});

  // Each drop waits for the machine to be idle, since it would refuse an item while working. Four
  // items run through three outcomes: A, B and C give Car, Football and HeartBlock, and D wraps
  // round to Car.
  for (const std::string_view name : {"B", "C", "D"}) {
    Drop(name, Input());
    ASSERT_TRUE(AdvanceUntil([] { return !Machine()->IsInProgress(); })) << name;
  }
  EXPECT_EQ(Output(), (std::vector<std::string>{"Car", "Football", "HeartBlock", "Car"}));
}

TEST_F(RecycleMachineTest, ItRefusesFoodAndAnythingWhileItWorks) {
  EnterWithMachine(R"({"name": "Apple", "from": "Food/Apple", "position": [-3, -4]},
      {"name": "Jam", "from": "Supermarket/Goods/Jam", "position": [-4, -4]},
      {"name": "Soup", "from": "Supermarket/Goods/Soup", "position": [-5, -4]})");
  Drop("Apple", Input());
  // The apple still exists, so it was not consumed.
  EXPECT_TRUE(Item("Apple"));
  EXPECT_FALSE(Machine()->IsInProgress());
  Drop("Jam", Input());
  ASSERT_TRUE(Machine()->IsInProgress());
  // Soup is of a kind the machine accepts when idle, so the refusal here comes from Jam being in
  // work.
  Drop("Soup", Input());
  EXPECT_TRUE(Item("Soup"));
  EXPECT_NE(Item("Soup")->GetObject().GetParent(), Find("Recycler/Input"));
}

}  // namespace
}  // namespace game
