/*
 * Takes a cake machine through its round: food goes into the mouth, a topping and then a base are
 * chosen, and a cake lands on the tray. The progress type tells the stage, while the states and
 * sprite names of the buttons tell what can be pressed and what the player sees, so both are
 * checked after a step. The order of steps matters, because food and taps out of turn are ignored.
 */
#include "engine/render/sprite.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/behaviours/looks/level_runtime_colored_sprite_handler.h"
#include "game/content/machines/level_baking_machine.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/records/color_records.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using StateType = LevelBakingMachineButtonBase::StateType;
using ProgressType = LevelBakingMachine::ProgressType;

class BakingMachineTest : public testing_support::LevelTest {
 protected:
  void EnterWithMachine(std::string_view machineSettings = "{}") {
    // The settings are a JSON object for the machine component, and the default {} overrides
    // nothing. The Apple is given a pure red so that its colour can be recognised in the cake.
    Enter(fmt::format(R"({{"name": "CakeMachine", "from": "Supermarket/CakeMachine", "position": [0, -2.7],
        "components": {{"LevelBakingMachine": {}}}}},
        {{"name": "Apple", "from": "Food/Apple", "position": [-4, -4], "components": {{"LevelEffectColorHandler": {{"_color": "#ff0000"}}}}}},
        {{"name": "Jam", "from": "Supermarket/Goods/Jam", "position": [-6, -4]}},
        {{"name": "Pear", "from": "Food/Pear", "position": [-8, -4]}})",
                      machineSettings));
  }
  static Ref<LevelBakingMachine> Machine() { return Find<LevelBakingMachine>("CakeMachine"); }
  static StateType State(std::string_view button) {
    return Find<LevelBakingMachineButtonBase>(fmt::format("CakeMachine/{}", button))->GetStateType();
  }
  static Vector2 Mouth() { return Find("CakeMachine/Mouth")->GetPosition(); }
  /// The sprites that the machine's buttons show now, left to right, tops first.
  static std::vector<std::string> ButtonLooks() {
    std::vector<std::string> looks;
    for (const PosedSprite& posed : Find<SkeletonRenderer>("CakeMachine/Machine")->ListPosedSprites()) {
      const std::string& name = posed.attachment->GetSprite()->GetName();
      // Leaves out the body of the machine and cuts the name down to what follows the last slash.
      // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
      if (!name.ends_with("body")) looks.push_back(name.substr(name.rfind('/') + 1));
    }
    return looks;
  }
};

TEST_F(BakingMachineTest, FoodAToppingAndABaseMakeACakeInTheFoodsColour) {
  EnterWithMachine();
  // Dark at rest, so that a child sees where to press once the food is in.
  const std::vector<std::string> dark = {"top1_Off", "top2_Off", "top3_Off", "base1_Off", "base2_Off", "base3_Off"};
  EXPECT_EQ(ButtonLooks(), dark);
  Drop("Jam", Mouth());
  // Jam is not taken as food: it still exists after the drop, and the machine stays idle.
  EXPECT_TRUE(Item("Jam"));
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::Idle);

  Drop("Apple", Mouth());
  Advance(0.5s);
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::ChooseTop);
  EXPECT_EQ(State("Top1"), StateType::Normal);
  EXPECT_NE(State("Base1"), StateType::Normal);
  EXPECT_EQ(ButtonLooks(),
            (std::vector<std::string>{"top1_On", "top2_On", "top3_On", "base1_Off", "base2_Off", "base3_Off"}));
  // While it waits for the choices, it takes no more food.
  Drop("Pear", Mouth());
  EXPECT_TRUE(Item("Pear"));

  // A base pressed before a topping does nothing; the stage is still the choice of the topping.
  Tap("CakeMachine/Base1");
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::ChooseTop);
  Tap("CakeMachine/Top2");
  // Choosing a topping settles that row: the chosen button stays pressed, its neighbours are
  // disabled, and the row of bases opens.
  EXPECT_EQ(State("Top2"), StateType::Pressed);
  EXPECT_EQ(State("Top1"), StateType::Disabled);
  EXPECT_EQ(State("Base3"), StateType::Normal);
  EXPECT_EQ(ButtonLooks(),
            (std::vector<std::string>{"top1_Off", "top2_Selected", "top3_Off", "base1_On", "base2_On", "base3_On"}));
  // Empties the record of sounds, so that the preview found below must come from the choice of the
  // base.
  TakeSounds();
  Tap("CakeMachine/Base2");
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::Idle);
  EXPECT_EQ(State("Top2"), StateType::Disabled);
  EXPECT_EQ(ButtonLooks(), dark);
  EXPECT_THAT(TakeSounds(), Contains("Cake_Machine_Z1B4L1_Preview"));

  // Looks at the tray afresh on each call and returns an empty reference until the cake is there,
  // which lets AdvanceUntil poll it.
  const auto product = [] {
    for (const Ref<SceneObject>& child : Find("CakeMachine/Tray")->GetChildren()) {
      if (child->GetName() == "Cupcake") return child;
    }
    return Ref<SceneObject>();
  };
  ASSERT_TRUE(AdvanceUntil([&] { return static_cast<bool>(product()); }));
  const auto tint = PDUtils::TryGetData<LevelRuntimeColoredSpriteHandlerPD>(
      product()->GetComponent<LevelRuntimeColoredSpriteHandler>()->GetPersistentData());
  ASSERT_TRUE(tint);
  // The Apple's #ff0000 gives 255 / 255 = 1 for red and 0 for the rest. The colour is read from
  // the saved data of the cake, so it is also what a later visit would get.
  EXPECT_EQ(tint->color, Color(1, 0, 0, 1));
  EXPECT_EQ(tint->colorType, VrelSpriteColorType::Multiply);
  EXPECT_THAT(TakeSounds(), Contains("Baking_Machine_Z1B4L1_food_drop"));
  // The Pear that was refused earlier goes in now, although nobody has taken the cake off the
  // tray.
  Drop("Pear", Mouth());
  Advance(0.5s);
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::ChooseTop);
}

TEST_F(BakingMachineTest, APairWithoutAProductIsLoggedAndTheMachineTakesFoodAgain) {
  // Without data no pair of buttons has a product. The failed pair must still bring the machine
  // back to idle, or it would wait forever and refuse the Pear.
  EnterWithMachine(R"({"_data": null})");
  Drop("Apple", Mouth());
  Advance(0.5s);
  Tap("CakeMachine/Top1");
  Tap("CakeMachine/Base1");
  EXPECT_EQ(ExpectError("No prefab found for baseType[Base1] and topType[Top1]"), 1);
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::Idle);
  Drop("Pear", Mouth());
  Advance(0.5s);
  EXPECT_EQ(Machine()->GetProgressType(), ProgressType::ChooseTop);
}

}  // namespace
}  // namespace game
