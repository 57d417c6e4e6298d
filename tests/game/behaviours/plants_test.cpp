/*
 * Grows plants from seeds and with a watering can or taps, and checks how many fruits exist, where
 * they hang and which stage is saved. Each test places one plant with EnterWith, next to the can
 * and two seed packets at fixed places; Sow and Water use those and put them back, so the helpers
 * can be called repeatedly. Fruits are counted by template through Copies, because picked and
 * regrown ones share a name.
 */
#include "engine/render/renderer.h"
#include "game/behaviours/plants/level_plant_base.h"
#include "game/behaviours/plants/level_plant_item.h"
#include "game/core/camera/game_camera.h"
#include "game/core/sound/game_sound_player.h"
#include "garden_test.h"

namespace game {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class PlantTest : public GardenTest {
 protected:
  void EnterWith(std::string_view plant) {
    // Doubled braces come out as single ones; only the empty pair takes the plant's name.
    Enter(fmt::format(R"({{"from": "Garden/{}", "position": [0, -3]}},
        {{"from": "Garden/WateringCan", "position": [6, -4]}}, {{"from": "Garden/PumpkinSeeds", "position": [-6, -4]}},
        {{"from": "Garden/BerrySeeds", "position": [-4, -4]}})",
                      plant));
  }
  void Sow(std::string_view packet) {
    const Vector2 home = Find(packet)->GetPosition();
    Drop(packet, {0, -1.8f});
    // Takes the packet back to where it lay, so it does not stay over the bed.
    Drop(packet, home);
  }
  void Water(Duration time) {
    Carry("WateringCan", {1, -1.5f});
    Advance(time);
    Release();
    Settle();
    // Puts the can back at its starting place, clear of the plant, so it waters for no longer than
    // the given time.
    Drop("WateringCan", {6, -4});
  }
};

TEST_F(PlantTest, ASeedGrowsToItsFruitInThreeStepsAndPickingEmptiesTheBed) {
  EnterWith("VegetableBed");
  Sow("PumpkinSeeds");
  Sow("BerrySeeds");
  // The bed takes one plant, so the second packet had no effect.
  EXPECT_EQ(Find("PlantPoint")->GetChildCount(), 1);
  Revisit();

  Carry("WateringCan", {4, -1.5f});
  Move(Target::InWorld({1, -1}));
  // Growth is timed from the moment the can tips, not from its arrival. The pumpkin is missing at
  // 2.15 s and there at 2.35 s.
  ASSERT_TRUE(AdvanceUntil([] { return Find("WateringCan/Can")->GetRotation() > 0; }));
  Advance(2.15s);
  EXPECT_THAT(Copies("Garden/Pumpkin"), IsEmpty());
  EXPECT_TRUE(Find<GameSoundPlayer>("WateringCan")->IsPlaying());
  Advance(0.2s);
  EXPECT_THAT(Copies("Garden/Pumpkin"), SizeIs(1));
  // The can falls silent when the fruit is ripe, although it is still held over the bed.
  EXPECT_FALSE(Find<GameSoundPlayer>("WateringCan")->IsPlaying());
  Release();
  Settle();

  Revisit();
  EXPECT_TRUE(Find("Pumpkin")->IsChildOf(*Find("PlantPoint")));
  Drop("Pumpkin", {3, -4});
  Revisit();
  EXPECT_EQ(Find("PlantPoint")->GetChildCount(), 0);
  EXPECT_THAT(Copies("Garden/Pumpkin"), SizeIs(1));
}

TEST_F(PlantTest, ABushBearsTheFruitOfEachPointAndRefillsThePickedOne) {
  EnterWith("VegetableBed");
  Sow("BerrySeeds");
  Water(3s);
  Water(3s);
  Revisit();
  EXPECT_THAT(Copies("Garden/Strawberry"), SizeIs(2));
  Drop("Blueberries", {3, -4.5f});
  Water(3s);
  EXPECT_THAT(Copies("Garden/Strawberry"), SizeIs(2));
  // One picked and one regrown. The two strawberries were left hanging, so watering added none.
  EXPECT_THAT(Copies("Garden/Blueberries"), SizeIs(2));
}

TEST_F(PlantTest, ATreeStopsGrowingFruitWhenTheCanLeaves) {
  EnterWith("AppleTree");
  Water(0.5s);
  Advance(3s);
  // Half a second of water starts one apple; the three seconds without the can add no second one.
  EXPECT_THAT(Copies("Garden/Apple"), SizeIs(1));
}

TEST_F(PlantTest, AFruitWithTwoLooksGrowsUnfolded) {
  AddTemplate("Garden/ClothTree",
              R"({"from": "Garden/AppleTree", "components": {"LevelFruitTree": {"_fruitPrefab": "Fashion/Cloth"}}})");
  EnterWith("ClothTree");
  Water(0.5s);
  EXPECT_TRUE(Find("Cloth/Hanged")->IsActiveSelf());
  // The cloth hangs by its top edge from the growing point.
  EXPECT_NEAR(Find<Renderer>("Cloth/Hanged")->GetBounds().GetMax().y, Find("Point1")->GetPosition().y, 0.1f);
}

TEST_F(PlantTest, ASunflowerWiltsOneStageOnANewDay) {
  const auto stage = [] { return Find<LevelPlantBase>("Sunflower")->GetPlantIndex(); };
  EnterWith("Sunflower");
  Water(3s);
  Revisit();
  EXPECT_EQ(stage(), 2);

  GoTo(kEmptyScene);
  // The date changes while the level is left, so the new day is noticed on return: stage 2 becomes
  // 1. A second visit on the same day takes nothing more.
  Clock::Set({2026, 4, 1, 9});
  GoTo(kLevel);
  EXPECT_EQ(stage(), 1);
  Revisit();
  EXPECT_EQ(stage(), 1);

  // Too large an index is logged and the stage stays at 1.
  Find<LevelPlantBase>("Sunflower")->SetPlantIndex(3);
  ExpectError("index too big!");
  EXPECT_EQ(stage(), 1);
}

TEST_F(PlantTest, ABeanGrowsWithEachTapAndStaysGrown) {
  EnterWith("Bean");
  TapAndSettle("Bean");
  EXPECT_FALSE(Find<LevelPlantItem>("Bean")->DidGrowComplete());
  TapAndSettle("Bean", 2);
  Revisit();
  EXPECT_TRUE(Find<LevelPlantItem>("Bean")->DidGrowComplete());
}

TEST_F(PlantTest, TheCabinsWateringCanLetGoInMidAirOverTheSeedsLandsWithoutHidingThem) {
  GoTo("Level_Cabin_Z2B5L1");
  GameCamera::Current->FocusOnXPosition(-0.9f);
  Step();
  for (const std::string_view packet : {"CarrotSeeds", "PumpkinSeeds", "BerrySeeds"}) {
    SCOPED_TRACE(packet);
    Drop("WateringCan", {Find(packet)->GetPosition().x, 0});
    const Bounds can = Item("WateringCan")->GetMyRenderer()->GetBounds();
    // Checks all three packets after each drop, since a can that moves clear of one could come to
    // rest over its neighbour.
    for (const std::string_view other : {"CarrotSeeds", "PumpkinSeeds", "BerrySeeds"}) {
      EXPECT_FALSE(can.Intersects(Item(other)->GetMyRenderer()->GetBounds())) << other;
    }
  }
}

}  // namespace
}  // namespace game
