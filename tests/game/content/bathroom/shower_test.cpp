/*
 * Checks that a shower leaves puddles only while its water runs and its door is open. The tests
 * toggle the two by tapping, advance the clock and count the spawner's instances.
 */
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/bathroom/level_shower.h"
#include "support/level_test.h"

namespace game {
namespace {

class ShowerTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Shower", "from": "Barbershop/Shower", "position": [0, -3]})");
  }
  static int Puddles() { return Find<LevelSpawner>("Shower")->GetInstancesCount(); }
  void ToggleWater() { Tap("Shower/Head"); }
  void ToggleDoor() {
    Tap("Shower/Door");
    Advance(0.6s);
  }
};

TEST_F(ShowerTest, WaterBehindAShutDoorStaysInAndAnOpenDoorLetsItOutHalfASecondLater) {
  ToggleWater();
  Advance(4s);
  EXPECT_EQ(Puddles(), 0);
  // Tapped directly, since the 0.6 s wait in ToggleDoor would run past the check at 0.4 s.
  Tap("Shower/Door");
  Advance(0.4s);
  EXPECT_EQ(Puddles(), 0);
  Advance(0.2s);
  EXPECT_EQ(Puddles(), 1);
  Advance(3s);
  EXPECT_EQ(Puddles(), 2);
}

TEST_F(ShowerTest, NoMoreThanThreePuddlesLieOnTheFloorAndTheyLieInFrontOfTheShower) {
  ToggleDoor();
  ToggleWater();
  // The first test gets its second puddle within 3 s of the first, so 12 s leaves time for a
  // fourth if the limit failed.
  Advance(12s);
  EXPECT_EQ(Puddles(), LevelShower::MAX_PUDDLES);
  for (const Ref<LevelSpawn>& puddle : Find<LevelSpawner>("Shower")->GetInstances()) {
    const Vector2 at = puddle->GetObject().GetPosition();
    EXPECT_GT(at.y, -5.1f);
    EXPECT_LT(at.y, -3.8f);
    EXPECT_GT(at.x, -2.1f);
    EXPECT_LT(at.x, 1.1f);
  }
}

TEST_F(ShowerTest, TurningTheWaterOffOrShuttingTheDoorStopsThePuddlesAtOnce) {
  ToggleDoor();
  ToggleWater();
  Advance(1s);
  ASSERT_EQ(Puddles(), 1);
  Advance(1s);
  ToggleWater();  // in the middle of a wait
  // Longer than a whole wait between puddles, so one still pending would appear.
  Advance(6s);
  EXPECT_EQ(Puddles(), 1);
  ToggleWater();
  Advance(0.6s);
  EXPECT_EQ(Puddles(), 2);
  ToggleDoor();
  Advance(6s);
  EXPECT_EQ(Puddles(), 2);
}

}  // namespace
}  // namespace game
