/*
 * Tries out a snack machine, a queue board, a cookie jar and a toilet through taps and the passing
 * of time. The machine's button stays pressed while a snack falls, which is what the tests wait on
 * between taps. Sounds are taken before a tap where the test must hear only what that tap causes.
 */
#include "game/content/gadgets/small_devices.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;

class SmallDevicesTest : public LevelTest {};

TEST_F(SmallDevicesTest, ASnackFallsLongerFromHigherUp) {
  // Pairs of starting height and expected seconds for a landing at 0. The ends are limits: a start
  // below the landing still takes one second, and 14 up takes no longer than 10 up.
  for (const auto& [fromY, seconds] : {std::pair(0.0f, 1.0f), std::pair(-1.0f, 1.0f), std::pair(5.0f, 2.0f),
                                       std::pair(10.0f, 3.0f), std::pair(14.0f, 3.0f)}) {
    EXPECT_FLOAT_EQ(LevelSnackMachineItem::GetFallSeconds(fromY, 0), seconds) << fromY;
  }
}

TEST_F(SmallDevicesTest, TheSnackMachineKeepsTheNewestTwoAndIgnoresATapDuringADrop) {
  Enter(R"({"name": "Machine", "from": "Clinic/SnackMachine", "position": [0, -2.6]})");
  const auto button = Find<LevelSnackMachineItem>("Machine/Button");
  const auto& snacks = Find<LevelSpawner>("Machine/Button")->GetInstances();
  TakeSounds();
  Tap("Machine/Button");
  Tap("Machine/Button");
  // The second tap came while the first snack was falling, so it made nothing.
  EXPECT_EQ(snacks.size(), 1u);
  EXPECT_THAT(TakeSounds(), Contains("Vending Machine"));
  const Ref<LevelSpawn> first = snacks.front();
  // Four seconds is more than the longest fall listed above.
  ASSERT_TRUE(AdvanceUntil([&] { return !button->IsPressed(); }, 4s));
  EXPECT_FALSE(first->GetComponent<LevelItem>()->IsMoving());
  // A landed snack is loose in the room, no longer under the machine.
  EXPECT_FALSE(first->GetObject().GetParent());
  for (int snack = 0; snack < 2; ++snack) {
    Tap("Machine/Button");
    ASSERT_TRUE(AdvanceUntil([&] { return !button->IsPressed(); }, 4s));
  }
  EXPECT_EQ(snacks.size(), 2u);
  // Three snacks in all with two kept, so the first one is destroyed.
  EXPECT_FALSE(first);
}

TEST_F(SmallDevicesTest, ASnackMachineThatCannotMakeASnackSaysSoAndStaysUsable) {
  // The child entry replaces only the button's prefab, with one that yields no snack.
  Enter(R"({"name": "Machine", "from": "Clinic/SnackMachine", "position": [0, -2.6],
      "children": [{"name": "Button", "components": {"LevelSnackMachineItem": {"_prefab": "@Food/Chocolate"}}}]})");
  Tap("Machine/Button");
  EXPECT_EQ(ExpectError("No snack could be made"), 1);
  ExpectError("is null");
  // A button left pressed after the failure would ignore later taps.
  EXPECT_FALSE(Find<LevelSnackMachineItem>("Machine/Button")->IsPressed());
}

TEST_F(SmallDevicesTest, TheQueueBoardShowsItsRowsInTurnEveryTenSeconds) {
  Enter(R"({"name": "Board", "from": "Clinic/QueueBoard", "position": [0, 0]})");
  const auto row = [] { return Find<SpriteRenderer>("Board/Row")->GetSprite()->GetName(); };
  std::vector<std::string> rows;
  for (int turn = 0; turn < 4; ++turn) {
    rows.push_back(row());
    Advance(10s);
  }
  // The readings fall at 0, 10, 20 and 30 seconds, so the fourth is back at the first of three
  // rows.
  EXPECT_EQ(rows, (std::vector<std::string>{"queue_heart", "queue_tooth", "queue_eye", "queue_heart"}));
}

TEST_F(SmallDevicesTest, TheJarsLidComesOffAtATapAndStaysOffAfterAReturn) {
  Enter(R"({"name": "Jar", "from": "Clinic/CookieJar", "position": [0, -3]})");
  const auto isOpen = [] {
    const bool open = Find("Jar/Open")->IsActiveSelf();
    // Checked at each reading: exactly one of the two pictures is active, never both or neither.
    EXPECT_NE(open, Find("Jar/Closed")->IsActiveSelf());
    return open;
  };
  EXPECT_FALSE(isOpen());
  Tap("Jar");
  EXPECT_TRUE(isOpen());
  Revisit();
  EXPECT_TRUE(isOpen());
  Tap("Jar");
  EXPECT_FALSE(isOpen());
}

TEST_F(SmallDevicesTest, TheToiletFlushesOncePerFlushSound) {
  Enter(R"({"name": "Toilet", "from": "Clinic/Toilet", "position": [0, -2.6]})");
  TakeSounds();
  Tap("Toilet/Button");
  EXPECT_TRUE(Find<ParticleSystem>("Toilet/Swirl")->IsPlaying());
  Tap("Toilet/Button");
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Toilet Flush"), 1);
  // Three seconds let the flush sound end, after which the button works again.
  Advance(3s);
  Tap("Toilet/Button");
  EXPECT_THAT(TakeSounds(), Contains("Toilet Flush"));
}

}  // namespace
}  // namespace game
