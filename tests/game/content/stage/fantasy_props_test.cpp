/*
 * Plays with a dragon egg and a sword in its rocks through taps and drops, then checks the sounds,
 * sprites, parents and angles that result. The fixture enters one small scene and empties the
 * sound record, so each test hears just what it caused itself. The egg tests walk through its
 * states tap by tap, also across a revisit, and the sword test moves the sword out and back in.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/content/stage/level_dragon_egg.h"
#include "game/content/stage/level_fantasy_sword.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using State = LevelDragonEgg::DragonEggStateType;

class FantasyPropsTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"from": "Stage/DragonEgg", "position": [-3, -4]},
             {"name": "Rocks", "from": "Stage/SwordRocks", "position": [3, -3.5]},
             {"from": "Toys/StarBlock", "position": [0, -4.5]})");
    // Entering the scene may already have made sounds, and the egg test compares the whole list,
    // in order.
    TakeSounds();
  }
  static LevelDragonEgg& Egg() { return *Find<LevelDragonEgg>("DragonEgg"); }
  static std::string EggLook() { return Find<SpriteRenderer>("DragonEgg")->GetSprite()->GetName(); }
  void TapEgg() {
    Tap("DragonEgg");
    Step();
  }
  static float SwordAngle() { return Find("FantasySword/Look")->GetLocalRotation(); }
  static constexpr Vector2 kAboveTheSlot{3, -2.4f};
};

TEST_F(FantasyPropsTest, TheEggCracksTwiceOpensAndHatchesADragonThatCallsOnEachTap) {
  // One sound for each of the six taps: two cracks, the opening, the puff of the hatching, then
  // two calls.
  for (int tap = 0; tap < 6; ++tap) TapEgg();
  EXPECT_THAT(TakeSounds(), ElementsAre("DragonEgg_Z2B4L1_Crack1", "DragonEgg_Z2B4L1_Crack2", "DragonEgg_Z2B4L1_Open",
                                        "Puff", "Animal_Dragon_Z2B4L1", "Animal_Dragon_Z2B4L1"));
  EXPECT_EQ(Egg().GetState(), State::Dragon);
  EXPECT_EQ(EggLook(), "DragonEgg_Z2B4L1__Dragon");
}

TEST_F(FantasyPropsTest, AnOpenEggIsOpenOnTheNextVisitAndHatchesAtTheNextTap) {
  // Three taps stop one short of hatching, so Open is what gets saved and the tap after the
  // revisit is the fourth.
  for (int tap = 0; tap < 3; ++tap) TapEgg();
  Revisit();
  EXPECT_EQ(Egg().GetState(), State::Open);
  EXPECT_EQ(EggLook(), "DragonEgg_Z2B4L1__Open");
  TapEgg();
  EXPECT_EQ(EggLook(), "DragonEgg_Z2B4L1__Dragon");
}

// A save from a later version may hold a state that this one does not know: it is kept, and the egg is left as it is.
TEST_F(FantasyPropsTest, AnUnknownSavedStateIsLoggedAndKept) {
  Egg().SetPersistentData(PDUtils::AddData(Egg().GetPersistentData(), LevelDragonEggPD{static_cast<State>(9)}), {});
  // The sprite's name is built from the state, so the number 9 ends up in the name that is not
  // found.
  EXPECT_EQ(ExpectError("DragonEgg_Z2B4L1__9"), 1);
  EXPECT_EQ(EggLook(), "DragonEgg_Z2B4L1__Whole");
  TapEgg();
  EXPECT_EQ(ExpectError("No case found for StateType: [9]!"), 1);
  EXPECT_EQ(static_cast<int>(Egg().GetState()), 9);
}

TEST_F(FantasyPropsTest, TheRocksTakeOnlyTheSwordWhichStraightensAsItGoesIn) {
  // The block is tried first, while it is the only thing brought to the slot.
  Drop("StarBlock", kAboveTheSlot);
  EXPECT_NE(Find("StarBlock")->GetParent(), Find("Rocks/Slot"));

  Drop("FantasySword", {-1, -4});
  EXPECT_THAT(TakeSounds(), ::testing::Contains("Stage_Fantasy_Sword_Z2B4L1_Drawned"));
  Drop("FantasySword", kAboveTheSlot);
  EXPECT_EQ(Find("FantasySword")->GetParent(), Find("Rocks/Slot"));
  EXPECT_THAT(TakeSounds(), ::testing::Contains("Stage_Fantasy_Sword_Z2B4L1_PutBack"));
  EXPECT_THAT(SwordAngle(), FloatNear(0, 0.01f));

  // The drop has already brought the angle to 0, so without this turn the call below would have
  // nothing to straighten.
  Find("FantasySword/Look")->SetLocalRotation(40);
  Find<LevelFantasySword>("FantasySword")->RotateToRocksPosition(false);
  Advance(0.2s);
  EXPECT_THAT(SwordAngle(), FloatNear(0, 0.01f));
}

}  // namespace
}  // namespace game
