#include "engine/render/sprite_renderer.h"
#include "game/behaviours/doors/level_door.h"
#include "game/content/lake/level_underwater_chest.h"
#include "support/level_test.h"

namespace game {
namespace {

class UnderwaterChestTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Chest", "from": "Lakeside/UnderwaterChest", "position": [2, -3.5]},
             {"name": "Key", "from": "Lakeside/ChestKey", "position": [-6, -3.5]})");
  }
  static Ref<LevelUnderwaterChest> Chest() { return Find<LevelUnderwaterChest>("Chest"); }
  static bool IsOpen() { return Find<LevelDoor>("Chest/Door")->IsOpen(); }
  static float LidY() { return Find<SpriteRenderer>("Chest/Door/Closed")->GetObject().GetLocalPosition().y; }
  void SweepKeyOverLock() {
    const Vector2 lock = Find<LevelUnderwaterChestLock>("Chest/Door/Closed/Lock")->GetObject().GetPosition();
    Carry("Key", lock + Vector2(-1.5f, -0.2f));
    CarryOn("Key", lock + Vector2(-0.35f, -0.2f));
    CarryOn("Key", lock + Vector2(1.5f, -0.2f));
    Release();
    Settle();
  }
};

TEST_F(UnderwaterChestTest, LockedATapRattlesTheLidOncePerRattleAndTheLidTakesNoTaps) {
  const float rest = LidY();
  Tap("Chest");
  Step(3);
  EXPECT_GT(LidY(), rest);
  Tap("Chest");  // still rattling
  Advance(0.3s);
  EXPECT_FLOAT_EQ(LidY(), rest);
  Tap("Closed");
  Advance(0.5s);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(Chest()->IsUnlocked());
}

TEST_F(UnderwaterChestTest, TheKeyOpensItForGoodAndItThenOpensAndClosesLikeADoor) {
  SweepKeyOverLock();
  EXPECT_TRUE(Chest()->IsUnlocked());
  EXPECT_TRUE(IsOpen());
  SweepKeyOverLock();  // does not shut it again
  EXPECT_TRUE(IsOpen());

  Tap("Chest");
  Step();
  EXPECT_FALSE(IsOpen());
  Revisit();
  EXPECT_TRUE(Chest()->IsUnlocked());
  EXPECT_FALSE(IsOpen());
  Tap("Closed");
  Step();
  EXPECT_TRUE(IsOpen());
}

}  // namespace
}  // namespace game
