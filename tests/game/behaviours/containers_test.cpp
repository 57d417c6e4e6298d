/*
 * Plays with containers in a level: things are put in, on or behind a lid or door, and the tests
 * check where the ruby hangs in the scene and whether it is shown. EnterWith sets up the container
 * and the ruby, and TapAndWait works the lid. Revisit leaves and enters again, which shows what
 * was saved.
 */
#include "engine/particles/particle_system.h"
#include "game/behaviours/containers/level_box.h"
#include "game/behaviours/controls/level_button.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

class ContainersTest : public LevelTest {
 protected:
  /// The container stands at 0, -3, and a ruby lies beside it.
  void EnterWith(std::string_view name, std::string_view overrides = {}) {
    // Doubled braces stand for single ones in the format string. The overrides are placed straight
    // after the position, so they must bring their own leading comma.
    Enter(fmt::format(
        R"({{"from": "Luxury/{}", "position": [0, -3]{}}}, {{"from": "Luxury/Ruby", "position": [-4, -4]}})", name,
        overrides));
  }
  static bool IsRubyShown() { return Find("Ruby")->IsActiveInHierarchy(); }
  // Only the direct parent counts, so a ruby deeper inside the area is not found.
  static bool IsRubyIn(std::string_view area) { return Find("Ruby")->GetParent() == Find(area); }
  void TapAndWait(std::string_view target) { Play(fmt::format("tap {}\nwait 1.5", target)); }
};

class BoxesAndBagsTest : public ContainersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoxesAndBagsTest, KeepWhatIsPutInAcrossVisits) {
  // A little to the right of and above the container's own position, so that the tap meets its
  // front and not the ruby above.
  const std::string_view lowerFront = "@0.25,-2.82";
  EnterWith(GetParam());
  TapAndWait(lowerFront);
  Drop("Ruby", {0, 0});
  ASSERT_TRUE(IsRubyIn("Inside"));
  // The visit ends with the container open, so the ruby is in sight on return. After the next tap
  // it is closed, and the ruby must come back hidden.
  Revisit();
  EXPECT_TRUE(IsRubyShown());
  TapAndWait(lowerFront);
  Revisit();
  EXPECT_FALSE(IsRubyShown());
  TapAndWait(lowerFront);
  EXPECT_TRUE(IsRubyShown());
}

INSTANTIATE_TEST_SUITE_P(Luxury, BoxesAndBagsTest,
                         ::testing::Values("ToyChest", "Hamper", "Trunk", "Casket", "Handbag", "Pouch"));

TEST_F(ContainersTest, OpeningAChestClearsItsLid) {
  EnterWith("ToyChest");
  Drop("Ruby", {0, 0});
  // The chest is still shut, so the ruby lands on the lid and has to make way when the lid opens.
  ASSERT_TRUE(IsRubyIn("Top"));
  TapAndWait("ToyChest");
  EXPECT_FALSE(IsRubyIn("Top"));
  EXPECT_TRUE(IsRubyShown());
}

TEST_F(ContainersTest, AChestThatIsSnappedOpenIsSilent) {
  EnterWith("ToyChest");
  const auto chest = Find<LevelBox>("ToyChest");
  // Empties the list of sounds heard so far, so that the check below sees just those of the chest.
  TakeSounds();
  chest->Open(true);
  // The chest is open already, so this call makes no sound although it is not a snap.
  chest->Open(false);
  EXPECT_TRUE(chest->IsOpen());
  chest->Close(false);
  EXPECT_THAT(TakeSounds(), ::testing::ElementsAre("Box_Z2B4L1_Close"));
}

TEST_F(ContainersTest, ATrunkThatIsTappedAsItLandsEndsAtItsOwnSize) {
  EnterWith("Trunk");
  LetGo("Trunk", {2, -3});
  // Clicked at once, with no wait after the drop, so the landing and the opening overlap. The
  // scale must still end at 1.
  Find<LevelItem>("Trunk")->OnPointerClick({});
  Advance(2s);
  EXPECT_TRUE(Find("Inside")->IsActiveSelf());
  EXPECT_THAT(Find("Trunk")->GetLocalScale(), IsNear({1, 1}));
}

TEST_F(ContainersTest, AGiftIsHiddenWhileItsLidIsOn) {
  EnterWith("GiftBox");
  SpawnItem("Luxury/GiftLid", {4, -4});
  Drop("Ruby", {0, 0});
  Drop("GiftLid", {0, 0});
  EXPECT_FALSE(IsRubyShown());
  Revisit();
  EXPECT_FALSE(IsRubyShown());
  Drop("GiftLid", {4, -4});
  EXPECT_TRUE(IsRubyShown());
}

TEST_F(ContainersTest, AGlassCaseShowsWhatCannotBeTaken) {
  EnterWith("DisplayCase");
  Drop("Ruby", {0, -1.5f});
  // The door is shut, so the first drop does not get in.
  EXPECT_FALSE(IsRubyIn("Inside"));
  TapAndWait("Door");
  Drop("Ruby", {0, -1.5f});
  TapAndWait("Door");
  // Tries to drag the ruby out through the closed door, and it must stay where it is.
  Play("drag @0,-1.4 @4,-3\nwait 1");
  EXPECT_TRUE(IsRubyIn("Inside"));
  EXPECT_TRUE(IsRubyShown());
}

TEST_F(ContainersTest, WhatLiesOnABinsLidFallsIn) {
  EnterWith("PedalBin");
  Drop("Ruby", {0, 0});
  ASSERT_TRUE(IsRubyIn("Top"));
  TapAndWait("Door");
  EXPECT_TRUE(IsRubyIn("Mouth"));
  EXPECT_FALSE(IsRubyShown());
  Revisit();
  EXPECT_FALSE(Find("Top")->IsActiveSelf());
}

TEST_F(ContainersTest, APitcherPoursWhileItIsCarried) {
  EnterWith("Pitcher");
  // The pitcher is still held after this, so the stream and the sound are checked in mid-carry.
  Carry("Pitcher", {2, 1});
  EXPECT_TRUE(Find("Stream")->IsActiveSelf());
  EXPECT_TRUE(Find<GameSoundPlayer>("Pitcher")->IsPlaying());
  Release();
  Settle();
  EXPECT_FALSE(Find("Stream")->IsActiveSelf());
  EXPECT_FALSE(Find<GameSoundPlayer>("Pitcher")->IsPlaying());
  EXPECT_NEAR(Find("Pitcher/Body")->GetLocalRotation(), 0, 1e-3f);
}

TEST_F(ContainersTest, ALockedButtonDoesNothing) {
  EnterWith("Fountain",
            R"(, "children": [{"name": "Button", "components": {"LevelButton": {"_needsToBeUnlocked": true}}}])");
  Tap("Fountain/Button");
  EXPECT_THAT(TakeSounds(), Not(Contains("Water_Splash")));
  Find<LevelButton>("Fountain/Button")->SetIsUnlocked(true);
  Tap("Fountain/Button");
  EXPECT_TRUE(Find<ParticleSystem>("Splash")->IsPlaying());
}

}  // namespace
}  // namespace game
