/*
 * Works four fixtures by taps and drops: a cash machine, a butler's bell, a toy train and a ball
 * pit. Each test enters a room with its own fixture and steps time past the point where the state
 * should change. Several tap again while the first action still runs, to show that it is neither
 * repeated nor prolonged.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/people/level_butler_caller.h"
#include "game/content/toys/level_gifts_train.h"
#include "support/level_test.h"

namespace game {
namespace {

class ServiceFixturesTest : public LevelTest {};

TEST_F(ServiceFixturesTest, EachTapOnTheCashMachinePaysOutANoteAndTheSixthTakesTheOldest) {
  Enter(R"({"name": "ATM", "from": "Travel/ATM", "position": [0, -2.6]})");
  // A reference to the spawner's own list, so later checks see notes come and go.
  const auto& notes = Find<LevelSpawner>("ATM")->GetInstances();
  Tap("ATM");
  // The note is not there at the tap itself but some time later.
  EXPECT_TRUE(notes.empty());
  Settle();
  Advance(2s);
  ASSERT_EQ(notes.size(), 1u);
  const Ref<LevelSpawn> oldest = notes.front();
  for (int tap = 0; tap < 5; ++tap) Tap("ATM");
  Advance(3s);
  Settle();
  EXPECT_EQ(notes.size(), 5u);
  // One note and five more make six; five are kept, and the reference to the first turns false
  // once it is destroyed.
  EXPECT_FALSE(oldest);
}

TEST_F(ServiceFixturesTest, TheBellCallsTheButlerAndStaysRungForThreeSeconds) {
  Enter(R"({"name": "Bell", "from": "Luxury/ButlerBell", "position": [0, -2],
      "components": {"LevelCharacterCaller": {"_config": "Level/RoomService", "_callPoint": "/Spot"}}},
      {"name": "Spot", "position": [3, -4]})");
  const auto bell = Find<LevelButlerCaller>("Bell");
  const auto sprite = [] { return Find<SpriteRenderer>("Bell")->GetSprite()->GetName(); };
  const std::vector<int> before = Present();
  Tap("Bell");
  EXPECT_FALSE(bell->IsInteractable());
  EXPECT_EQ(sprite(), "bell_rung");
  Advance(1s);
  EXPECT_GT(Present().size(), before.size());
  const std::vector<int> called = Present();
  Tap("Bell");
  // This makes 3.1 seconds since the first tap, so the tap at one second did not prolong the
  // ringing.
  Advance(2.1s);
  EXPECT_EQ(sprite(), "bell");
  EXPECT_TRUE(bell->IsInteractable());
  EXPECT_EQ(Present(), called);
}

TEST_F(ServiceFixturesTest, TheToyTrainGoesRoundOnceAndIgnoresTapsMeanwhile) {
  Enter(R"({"name": "Train", "from": "Toys/GiftsTrain", "position": [0, -4.8]})");
  const auto train = Find<LevelGiftsTrain>("Train");
  const auto x = [] { return Find("Train")->GetPosition().x; };
  train->OnPointerClick({});
  EXPECT_TRUE(train->IsMoving());
  Advance(4.05s);
  EXPECT_FLOAT_EQ(x(), LevelGiftsTrain::BEFORE_TOWER_X_POSITION);
  train->OnPointerClick({});
  // At 7.95 seconds the train still waits where it was at 4.05, so the second click did not
  // restart it; by 11.05 it has arrived.
  Advance(3.9s);
  EXPECT_FLOAT_EQ(x(), LevelGiftsTrain::BEFORE_TOWER_X_POSITION);
  Advance(3.1s);
  EXPECT_FLOAT_EQ(x(), LevelGiftsTrain::TOWER_X_POSITION);
  EXPECT_FALSE(train->IsMoving());
}

TEST_F(ServiceFixturesTest, TheBallPitSplashesAsAChildJumpsInAndClimbsOut) {
  Enter(R"({"name": "Pit", "from": "Clinic/BallPit", "position": [0, -4.2]},
      {"name": "Kim", "from": "Level/LevelCharacter", "position": [5, -4.4],
       "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}})");
  Settle();
  const auto splash = Find<ParticleSystem>("Pit/Splash");
  Drop("Kim", Find("Pit/Pit")->GetPosition());
  EXPECT_TRUE(splash->IsPlaying());
  Advance(2s);
  // The splash has to be over here, or the check after the drag could be seeing the first one.
  EXPECT_FALSE(splash->IsPlaying());
  const Vector2 pointer = Item("Kim")->GetMyCShape()->GetTouchPoint().value();
  Press(pointer);
  // The press alone does not lift Kim; the move and a few frames turn it into a drag.
  Move(pointer + Vector2(0, 40));
  Step(3);
  EXPECT_TRUE(Item("Kim")->IsDragging());
  EXPECT_TRUE(splash->IsPlaying());
  Release();
}

}  // namespace
}  // namespace game
