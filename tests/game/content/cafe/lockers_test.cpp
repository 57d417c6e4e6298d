/*
 * Tests a gift locker that works on a timer and a row of lockers filled at random. The gift locker
 * goes round a cycle: once it is ready a card opens the door, taking the gift shuts it and starts
 * the clock, and the gift is ready again when the interval has passed. The start is saved as a
 * count of ticks, which lets the countdown go on while the player is away. ReturnAfter plays that
 * absence, in minutes.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/content/lockers/level_lockers_manager.h"
#include "game/content/lockers/level_timed_locker.h"
#include "game/core/persistence/records/value_records.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/level_utils.h"
#include "support/level_test.h"

namespace game {
namespace {

constexpr Vector2 kSlot{0.91f, -0.5f};

class LockersTest : public testing_support::LevelTest {
 protected:
  static Ref<LevelTimedLocker> Locker() { return Find<LevelTimedLocker>("Gift"); }
  static Ref<LevelLockerDoor> Door() { return Find<LevelLockerDoor>("Gift/Door"); }
  // Shares its name with the time class. Clock() calls this helper, while Clock:: still reaches
  // the class, because a name before :: is looked up without regard to functions.
  static std::string Clock() { return Find<WorldText>("Gift/Clock")->GetText(); }
  static bool IsReady() { return Find<SpriteRenderer>("Gift/Ready")->IsEnabled(); }

  // The interval is in seconds, 86400 being a day. The text goes through fmt, so each brace of the
  // JSON is doubled and the single {} takes the interval.
  void EnterWithGiftLocker(int interval = 86400) {
    Enter(fmt::format(R"({{"name": "Gift", "from": "Cafe/GiftLocker", "position": [0, -2.6],
               "components": {{"LevelTimedLocker": {{"_interval": {}}}}}, "children": [
               {{"name": "Shelf", "children": [{{"name": "Present", "from": "Travel/Present"}}]}}]}},
             {{"name": "Cards", "position": [-6, -2.2], "components": {{"PDSceneObject": {{}}, "LevelSpawner": {{}},
               "LevelTimedLockerSpawnKeyCard": {{"_spawner": ".", "_prefabReferences": ["Cafe/KeyCard"], "_points": ["/Table/Top"]}}}}}},
             {{"name": "Table", "from": "Furniture/Fixed", "position": [-6, -2.6], "children": [
               {{"name": "Top", "from": "Level/Areas/Surface", "position": [0, 0.6]}}]}})",
                      interval));
  }
  void OpenWithCard() {
    Drop("KeyCard", kSlot);
    Advance(1.5s);
  }
  void TakeGift() { Drop("Present", {6, kFloorY}); }
};

TEST_F(LockersTest, TheFirstVisitFindsTheGiftReadyAndACardOpensTheDoor) {
  EnterWithGiftLocker();
  Advance(1.1s);
  EXPECT_TRUE(IsReady());
  EXPECT_EQ(Clock(), "");
  EXPECT_FALSE(Door()->IsOpen());
  // A tap on the door does nothing.
  Tap("Gift/Door/Closed");
  EXPECT_FALSE(Door()->IsOpen());

  OpenWithCard();
  EXPECT_TRUE(Door()->IsOpen());
  // The card is used up by the slot.
  EXPECT_EQ(Find<LevelSpawner>("Cards")->GetInstancesCount(), 0);
}

TEST_F(LockersTest, TakingTheGiftShutsTheDoorAndTheClockCountsDownTheInterval) {
  EnterWithGiftLocker();
  Advance(1.1s);
  OpenWithCard();
  TakeGift();
  EXPECT_FALSE(Door()->IsOpen());
  EXPECT_FALSE(IsReady());
  EXPECT_TRUE(Locker()->IsTimerRunning());
  // Only a few seconds have gone since the start, so the prefix leaves ten seconds of room.
  EXPECT_THAT(Clock(), ::testing::StartsWith("23:59:5"));

  // A new card lies ready for the next time, but the slot refuses it while the clock runs.
  ReturnAfter(60);
  // Comparing as text works because the fields have a fixed width with leading zeros. The range
  // allows for up to a minute spent by the test itself.
  EXPECT_LE(Clock(), "22:59:59");
  EXPECT_GE(Clock(), "22:59:00");
  OpenWithCard();
  EXPECT_FALSE(Door()->IsOpen());

  // With the hour already gone this makes 25 hours, past the 24 of the interval.
  ReturnAfter(24 * 60);
  Advance(1.1s);
  EXPECT_TRUE(IsReady());
}

TEST_F(LockersTest, TheClockCountsDownTheLockersOwnInterval) {
  EnterWithGiftLocker(3600);
  Advance(1.1s);
  OpenWithCard();
  TakeGift();
  EXPECT_THAT(Clock(), ::testing::StartsWith("00:59:5"));

  ReturnAfter(30);
  EXPECT_THAT(Clock(), ::testing::StartsWith("00:29:"));
  // 30 and 31 minutes make 61, just past the hour.
  ReturnAfter(31);
  Advance(1.1s);
  EXPECT_TRUE(IsReady());
}

TEST_F(LockersTest, AGiftThatIsDestroyedLeavesTheDoorOpen) {
  EnterWithGiftLocker();
  Advance(1.1s);
  OpenWithCard();
  // Only taking the gift out may start the clock; its loss by other means must not count as that.
  LevelUtils::DestroyLevelItem(Item("Present"), false);
  Advance(0.1s);
  EXPECT_TRUE(Door()->IsOpen());
  EXPECT_FALSE(Locker()->IsTimerRunning());
}

TEST_F(LockersTest, TheStartIsSavedAsAnExactCountOfTicks) {
  EnterWithGiftLocker();
  Advance(1.1s);
  OpenWithCard();
  TakeGift();
  const int64_t start = Clock::GetLocalTicks();
  const PersistentData saved = Locker()->GetPersistentData();
  const std::optional<std::string>* text = saved.Find(std::string(LevelTimedLocker::PD_KEY));
  ASSERT_TRUE(text && *text);
  // Well past what a double holds exactly.
  ASSERT_GT(start, int64_t{1} << 53);
  // The saved text is an object with one number, which starts after the first colon; stoll stops
  // at the closing brace.
  const int64_t savedTicks = std::stoll(text->value().substr(text->value().find(':') + 1));
  EXPECT_LE(start - savedTicks, 3 * Clock::kTicksPerSecond);
  // Rebuilding the text shows that nothing but whole digits was saved. From 6.3e17 stoll would
  // read 6, and the texts would differ.
  EXPECT_EQ(fmt::format(R"({{"value":{}}})", savedTicks), text->value());
}

TEST_F(LockersTest, AStartSavedInTheFutureCountsFromNow) {
  EnterWithGiftLocker();
  PersistentData data;
  // Taken as it stands, a start 48 hours ahead would leave 72 hours on the clock instead of one
  // interval.
  PDUtils::AddData(data, LongPD{Clock::GetLocalTicks() + 48 * 3600 * Clock::kTicksPerSecond}, LevelTimedLocker::PD_KEY);
  Locker()->SetPersistentData(data, {});
  Locker()->StartTimer();
  EXPECT_EQ(Clock(), "23:59:59");
}

TEST_F(LockersTest, EachLockerHoldsAtMostOneThingNoTwoAlikeAndAboutTwoInFiveGetOne) {
  Enter(R"({"name": "Row", "from": "Cafe/Lockers", "position": [0, -2.6]})");
  int filled = 0;
  constexpr int kVisits = 12;
  // The row has six templates and six skins, so the first six lockers are dealt six different ones.
  constexpr int kDealtApart = 6;
  for (int visit = 0; visit < kVisits; ++visit) {
    std::set<std::string> things;
    for (int i = 1; i <= 8; ++i) {
      const Ref<SceneObject> shelf = Find(fmt::format("Row/Shelf{}", i));
      const int count = shelf->GetChildCount();
      EXPECT_LE(count, 1);
      filled += count;
      // Empty shelves, the lockers after the sixth and clothing are left out of the search for
      // twins, but their count has already gone into the total.
      if (count == 0 || i > kDealtApart || shelf->GetChild(0).HasComponent<LevelClothingItem>()) continue;
      EXPECT_TRUE(things.insert(shelf->GetChild(0).GetName()).second) << shelf->GetChild(0).GetName() << " twice";
    }
    // Emptied, so that each visit deals again.
    for (int i = 1; i <= 8; ++i) Find<LevelDropArea>(fmt::format("Row/Shelf{}", i))->ReleaseItems();
    Settle();
    Revisit();
  }
  // Of 96 lockers, two in five would be about 38. The bounds are 96 / 5 = 19 and 288 / 5 = 57 in
  // whole numbers, wide enough for chance.
  EXPECT_GT(filled, 8 * kVisits / 5);
  EXPECT_LT(filled, 8 * kVisits * 3 / 5);
}

}  // namespace
}  // namespace game
