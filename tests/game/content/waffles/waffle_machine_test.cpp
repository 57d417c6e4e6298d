/*
 * Operates a waffle iron that has three buttons, a lid and a plate. A press shuts the lid, lights
 * the button and blocks further input; when the work is done the lid opens and a waffle of the
 * chosen kind lands on the plate. Further waffles stack on the one before until the pile falls.
 * The remaining tests break the iron, by destroying it in mid-work or giving a button no waffle,
 * and check that the lid or the other button still answers.
 */
#include "engine/render/sprite.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "game/behaviours/doors/level_door.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/waffles/level_waffle_machine.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class WaffleMachineTest : public testing_support::LevelTest {
 protected:
  void EnterKitchen(std::string_view machine = R"({"from": "IceCream/WaffleMachine", "position": [0, -2.6]})") {
    Enter(machine);
  }
  static LevelWaffleMachine& Machine() { return *Find<LevelWaffleMachine>("WaffleMachine"); }
  static bool IsLidOpen() { return Find<LevelDoor>("WaffleMachine/Lid")->IsOpen(); }
  /// The sprites that the iron's buttons show now.
  static std::vector<std::string> ButtonLooks() {
    std::vector<std::string> looks;
    for (const PosedSprite& posed : Find<SkeletonRenderer>("WaffleMachine/Iron")->ListPosedSprites()) {
      const std::string& name = posed.attachment->GetSprite()->GetName();
      if (name.find("waffle_button") != std::string::npos) looks.push_back(name.substr(name.rfind('/') + 1));
    }
    return looks;
  }
  static std::vector<Ref<LevelSpawn>> Waffles() { return Find<LevelSpawner>("WaffleMachine")->GetInstances(); }
};

TEST_F(WaffleMachineTest, APressShutsTheLidLightsTheButtonAndAWaffleOfThatKindComesOutOnThePlate) {
  EnterKitchen();
  ASSERT_TRUE(IsLidOpen());
  TakeSounds();
  Tap("WaffleMachine/Button2");
  EXPECT_TRUE(Machine().IsWorking());
  EXPECT_FALSE(IsLidOpen());
  EXPECT_THAT(ButtonLooks(), testing::Contains("waffle_button_berry_on"));
  // Demands exactly these two sounds in this order: the lid shuts before the button clicks.
  EXPECT_THAT(TakeSounds(), testing::ElementsAre("Waffle_Lid", "Waffle_Button"));

  // Neither another button nor the lid answers while it works.
  Tap("WaffleMachine/Button1");
  Tap("WaffleMachine/Lid/Closed");
  EXPECT_FALSE(IsLidOpen());
  // Long enough for the work to end, so the lid has opened again and the button is dark.
  Advance(1.9s);
  EXPECT_FALSE(Machine().IsWorking());
  EXPECT_TRUE(IsLidOpen());
  EXPECT_THAT(ButtonLooks(), testing::Not(testing::Contains("waffle_button_berry_on")));
  EXPECT_THAT(TakeSounds(), testing::Contains("Waffle_Working"));
  // The waffle needs time to come to rest before its parent is checked.
  Settle();
  ASSERT_EQ(Waffles().size(), 1u);
  EXPECT_EQ(Waffles().front()->GetObject().GetName(), "Berry");
  EXPECT_EQ(Waffles().front()->GetObject().GetParent(), Find("WaffleMachine/Plate"));

  // The lid is opened and shut by hand again now that the work is over. It has a separate target
  // for each state, so each tap names the one that is showing.
  Tap("WaffleMachine/Lid/Opened");
  EXPECT_FALSE(IsLidOpen());
  Tap("WaffleMachine/Lid/Closed");
  EXPECT_TRUE(IsLidOpen());
}

TEST_F(WaffleMachineTest, WafflesPileUpOnThePlateUntilThePileTopples) {
  EnterKitchen();
  for (int waffle = 0; waffle < 3; ++waffle) {
    Tap("WaffleMachine/Button1");
    Advance(2s);
    Settle();
  }
  ASSERT_EQ(Waffles().size(), 3u);
  // A waffle hangs under the surface of the one below it, not under the plate. The plate itself
  // holds just the first.
  EXPECT_EQ(Waffles()[1]->GetObject().GetParent(), Waffles()[0]->GetObject().Find("Surface"));
  EXPECT_EQ(Waffles()[2]->GetObject().GetParent(), Waffles()[1]->GetObject().Find("Surface"));
  Tap("WaffleMachine/Button3");
  Advance(2s);
  Settle();
  // The fourth waffle brings the pile down. All four still exist as instances, but none is left on
  // the plate.
  ASSERT_EQ(Waffles().size(), 4u);
  EXPECT_EQ(Find("WaffleMachine/Plate")->GetChildCount(), 0);
}

TEST_F(WaffleMachineTest, AnIronThatIsGoneNoLongerHoldsItsLidShut) {
  EnterKitchen();
  Tap("WaffleMachine/Button1");
  // The iron is destroyed while it works, so it can't open the lid itself. A tap must do so, which
  // fails if the block on the lid outlives the iron.
  Machine().Destroy();
  Advance(0.1s);
  Tap("WaffleMachine/Lid/Closed");
  EXPECT_TRUE(IsLidOpen());
}

// A broken button must not leave the iron shut for the rest of the visit.
TEST_F(WaffleMachineTest, AButtonWithoutAWaffleIsLoggedAndLeavesTheIronReady) {
  // The list has a single waffle, so Button1 has one and Button3 has none.
  EnterKitchen(R"({"from": "IceCream/WaffleMachine", "position": [0, -2.6],
                   "components": {"LevelWaffleMachine": {"_waffles": ["IceCream/Waffles/Plain"]}}})");
  Tap("WaffleMachine/Button3");
  Advance(2s);
  EXPECT_EQ(ExpectError("No waffle could be made"), 1);
  EXPECT_FALSE(Machine().IsWorking());
  EXPECT_THAT(ButtonLooks(), testing::Not(testing::Contains("waffle_button_chocolate_on")));
  // The failed press must have ended like a normal one, with the iron idle and the button dark. A
  // good button then gives the one waffle counted here.
  Tap("WaffleMachine/Button1");
  Advance(2s);
  EXPECT_EQ(Waffles().size(), 1u);
}

}  // namespace
}  // namespace game
