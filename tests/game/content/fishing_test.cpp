/*
 * Takes a fishing rod through its states: a tap casts the line, a catch appears on the bait, and
 * another tap reels it in. The bait hangs on the rod's hook and the catch hangs in the bait's own
 * drop area, so the helpers look for the fish through the bait. While the line is out both are
 * disabled, and reeling in enables them again. Further tests cover a bait added late, a second
 * cast, saved states and a lure that passes on its colour.
 */
#include "engine/render/renderer.h"
#include "engine/skeleton/bone.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/content/bathroom/level_colored_fish.h"
#include "game/content/fishing/level_fishing_rod.h"
#include "game/content/fishing/level_fishing_rod_bait.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using State = LevelFishingRod::StateType;

/// A rod on the bank of a pond, its hook over the water.
class FishingRodTest : public LevelTest {
 protected:
  // The given objects become the hook's children; an empty text leaves the hook bare. Spare lies
  // on the bank in every level, ready to be hung on later.
  void EnterWith(std::string_view onHook) {
    Enter(fmt::format(R"(
      {{"name": "Floor", "position": [-10, -3.7], "shape": {{"box": [16, 3]}}}},
      {{"name": "Pond", "from": "Level/Areas/Water", "position": [2, -3], "children": [
        {{"name": "Surface", "shape": {{"box": [8, 4]}},
         "components": {{"LevelWaterArea": {{"_deepWaterYPosition": -3}}}}}}]}},
      {{"name": "Rod", "from": "Fishing/FishingRod", "position": [-4, -2.5],
       "components": {{"LevelFishingRod": {{"_waterArea": "/Pond/Surface", "_waterYPosition": -3}}}},
       "children": [{{"name": "Hook", "children": [{}]}}]}},
      {{"name": "Spare", "from": "Fishing/Worm", "position": [-8, -3.5],
       "components": {{"LevelFishingRodBait": {{"_useAltTargets": false}}}}}})",
                      onHook));
    // Forgets any sounds made while loading, so the tests see just what the rod plays.
    TakeSounds();
  }
  void EnterWithWorm() {
    EnterWith(
        R"({"name": "Worm", "from": "Fishing/Worm", "components": {"LevelFishingRodBait": {"_useAltTargets": false}}})");
  }
  static Ref<LevelFishingRod> Rod() { return Find<LevelFishingRod>("Rod"); }
  static Ref<LevelFishingRodBait> Bait(std::string_view name) { return Find<LevelFishingRodBait>(name); }
  // Gives an empty Ref while nothing hangs on the bait.
  static Ref<LevelItem> Catch(std::string_view bait) { return Bait(bait)->GetTargetDropArea()->GetFirstChildItem(); }
  void TapRod() {
    Tap("Rod");
    Step();
  }
  /// Cast, wait for the bite and its first tugs.
  void CastAndWait() {
    TapRod();
    Advance(4s);
  }
};

TEST_F(FishingRodTest, ATapCastsACatchHangsOnTheBaitAndASecondTapReelsItIn) {
  EnterWithWorm();
  TapRod();
  EXPECT_EQ(Rod()->GetCurrentState(), State::StartingFishing);
  // Disabled for as long as the line is out, so the bait cannot be used as an item meanwhile.
  EXPECT_FALSE(Bait("Worm")->IsEnabled());
  TapRod();  // the line is on its way out
  EXPECT_EQ(Rod()->GetCurrentState(), State::StartingFishing);
  Advance(4s);
  EXPECT_EQ(Rod()->GetCurrentState(), State::IdleFishing);
  const Ref<LevelItem> fish = Catch("Worm");
  ASSERT_TRUE(fish);
  EXPECT_EQ(fish->GetPDPrefabGuid(), PDPrefabReference::FromPath("Lakeside/Goldfish").prefabGuid);
  EXPECT_FALSE(fish->IsEnabled());
  // DeltaAngle treats 270 and -90 degrees as the same turn, so the check does not depend on how
  // the angle is stored.
  EXPECT_NEAR(DeltaAngle(0, fish->GetObject().GetLocalRotation()), -90, 0.01);
  EXPECT_THAT(TakeSounds(), ElementsAre("Fishing_Rod_Z2B1L1_Throw", "Fishing_Rod_Z2B1L1_Pulls Back"));

  TapRod();
  EXPECT_EQ(Rod()->GetCurrentState(), State::EndingFishing);
  Advance(1.5s);
  EXPECT_EQ(Rod()->GetCurrentState(), State::Idle);
  EXPECT_TRUE(Bait("Worm")->IsEnabled());
  EXPECT_TRUE(fish->IsEnabled());
  // Just the last sound is checked, since other sounds may come before it.
  EXPECT_EQ(TakeSounds().back(), "Fishing_Rod_Z2B1L1_Catches Fish");
}

TEST_F(FishingRodTest, WithoutABaitTheLineWaitsAndABaitHungOnBringsACatchWithoutATap) {
  EnterWith("");
  CastAndWait();
  EXPECT_EQ(Rod()->GetCurrentState(), State::IdleFishingWithoutBait);
  SceneObject& hook = Find<LevelDropArea>("Rod/Hook")->GetObject();
  Drop("Spare", hook.GetPosition());
  EXPECT_EQ(Item("Spare")->GetObject().GetParent(), &hook);
  // The catch is there right after the drop, with no tap; the state is checked after three more
  // seconds.
  EXPECT_TRUE(Catch("Spare"));
  Advance(3s);
  EXPECT_EQ(Rod()->GetCurrentState(), State::IdleFishing);
}

TEST_F(FishingRodTest, ABaitHangsByItsMiddleFromTheBendOfTheHook) {
  EnterWith("");
  Drop("Spare", Find("Rod/Hook")->GetPosition());
  ASSERT_EQ(Item("Spare")->GetObject().GetParent(), Find("Rod/Hook"));
  const auto rod = Find<SkeletonRenderer>("Rod");
  // The bone's position is in the skeleton's own space and has to be brought into the world before
  // it is compared with the worm's bounds.
  const Vector2 lineEnd = rod->GetObject().TransformPoint(rod->FindBone("Hook")->GetPosition());
  const Bounds worm = Item("Spare")->GetMyRenderer()->GetBounds();
  EXPECT_NEAR(worm.center.x, lineEnd.x, 0.3f);
  // Below the end of the line, where the hook curls, rather than sitting on it.
  EXPECT_LT(worm.center.y, lineEnd.y - 0.1f);
  EXPECT_GT(worm.center.y, lineEnd.y - 0.5f);
}

TEST_F(FishingRodTest, ANewCastDropsTheOldCatchAndBringsANewOne) {
  EnterWithWorm();
  CastAndWait();
  TapRod();
  Advance(1.5s);
  // The reeled-in fish stays on the bait until the next cast, so it can be picked up here as the
  // old catch.
  const Ref<LevelItem> first = Catch("Worm");
  CastAndWait();
  const Ref<LevelItem> second = Catch("Worm");
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  // The old fish is dropped, not destroyed: it can still be reached, but its parent is no longer
  // the bait's drop area.
  EXPECT_NE(first->GetObject().GetParent(), &Bait("Worm")->GetTargetDropArea()->GetObject());
}

TEST_F(FishingRodTest, BaitAndCatchStayAfterARelaunchAndTheRodGoesOnJerking) {
  EnterWithWorm();
  CastAndWait();
  Revisit();
  EXPECT_EQ(Rod()->GetCurrentState(), State::IdleFishing);
  ASSERT_TRUE(Catch("Worm"));
  EXPECT_FALSE(Bait("Worm")->IsEnabled());
  EXPECT_FALSE(Catch("Worm")->IsEnabled());
  TakeSounds();
  Advance(3s);
  // One tug and no throw: the rod resumes waiting with its line out instead of casting again.
  EXPECT_THAT(TakeSounds(), ElementsAre("Fishing_Rod_Z2B1L1_Pulls Back"));

  TapRod();
  Advance(1.5s);
  Revisit();
  EXPECT_EQ(Rod()->GetCurrentState(), State::Idle);
  EXPECT_TRUE(Bait("Worm")->IsEnabled());
  ASSERT_TRUE(Catch("Worm"));
  // Reeled in before the relaunch, the fish comes back usable, unlike the one above that was
  // restored with the line still out.
  EXPECT_TRUE(Catch("Worm")->IsEnabled());
}

TEST_F(FishingRodTest, ASavedStateComesBackAsOneThatTakesTaps) {
  EnterWithWorm();
  // The numbers 0, 1 and 3 come back as Idle, and 4 as waiting without a bait. An unknown one, 9,
  // falls back to Idle and is the one case that logs an error.
  const std::pair<const char*, State> cases[] = {{R"({"stateType":1})", State::Idle},
                                                 {R"({"stateType":3})", State::Idle},
                                                 {R"({"stateType":4})", State::IdleFishingWithoutBait},
                                                 {R"({"stateType":0})", State::Idle},
                                                 {R"({"stateType":9})", State::Idle}};
  for (const auto& [saved, expected] : cases) {
    PersistentData data;
    data["LevelFishingRodPD"] = saved;
    // The same rod takes the cases in turn, so the one after 4 also shows that a waiting rod is
    // set back to Idle.
    Rod()->SetPersistentData(data, {});
    EXPECT_EQ(Rod()->GetCurrentState(), expected) << saved;
  }
  EXPECT_EQ(ExpectError("No case found for StateType[9]"), 1);
  // Idle is written as 0, so the unknown 9 does not survive into the next save.
  EXPECT_EQ(Rod()->GetPersistentData().Find("LevelFishingRodPD")->value(), R"({"stateType":0})");
}

TEST_F(FishingRodTest, ALureGivesAColouredFishItsOwnColour) {
  EnterWith(
      R"({"name": "Lure", "from": "Fishing/Lure", "components": {"LitSpriteRenderer": {"_startColor": "#7cc47f"}}})");
  CastAndWait();
  const Ref<LevelItem> fish = Catch("Lure");
  // Checks for the fish first, so that a missing catch fails here and is not dereferenced.
  ASSERT_TRUE(fish && fish->GetComponent<LevelColoredFish>());
  EXPECT_EQ(fish->GetComponent<LitSpriteRenderer>()->GetStartColor(), *Color::FromHex("#7cc47f"));
}

}  // namespace
}  // namespace game
