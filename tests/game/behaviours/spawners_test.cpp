/*
 * Taps or drags things that hand out copies and then counts the copies, looks at where they lie
 * and checks which ones survive. The cap on copies, the eviction of the oldest and the state kept
 * across visits are tested first, then sources with rules of their own, such as a nest that goes
 * by the clock. The later fixtures cover hidden treats and items that turn into other items.
 * Physics and removal take time, so the tests settle or step before they count.
 */
#include "game/behaviours/spawners/level_spawner.h"
#include "game/behaviours/spawners/level_spawner_in_random_locations.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/level_utils.h"
#include "garden_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using SpawnerTest = GardenTest;

TEST_F(SpawnerTest, TakesBackItsOldestCopyAlsoAcrossVisits) {
  Enter(R"({"from": "Cabin/CookieJar", "position": [0, 0]})");
  // Copies are told apart by guid, because a guid can still be compared after a revisit has loaded
  // the level again. The list keeps the spawner's own order, oldest first.
  const auto guids = [] {
    std::vector<std::string> all;
    for (const auto& spawn : Find<LevelSpawner>("CookieJar")->GetInstances()) {
      all.push_back(PDSceneObject::GuidOf(spawn->GetObject()));
    }
    return all;
  };
  TapAndSettle("CookieJar", 3);
  const std::vector<std::string> first = guids();
  ASSERT_THAT(first, SizeIs(3));

  TapAndSettle("CookieJar");
  // With a cap of three and copies g0, g1, g2, the fourth tap drops g0 and leaves g1, g2 and a new
  // one. After the revisit the next tap has to drop g1, which works only if the order of age was
  // saved as well.
  EXPECT_THAT(guids(), ElementsAre(first[1], first[2], testing::_));
  Revisit();
  TapAndSettle("CookieJar");
  EXPECT_THAT(guids(), ElementsAre(first[2], testing::_, testing::_));
  EXPECT_THAT(Copies("Garden/Cookie"), SizeIs(3));
  for (const auto& cookie : Copies("Garden/Cookie")) EXPECT_LE(cookie->GetObject().GetPosition().y, kFloorTop);
}

TEST_F(SpawnerTest, ACopyFollowsTheFingerThatDragsItOut) {
  Enter(R"({"from": "Cabin/CookieJar", "position": [0, 0]})");
  Drag("CookieJar", Target::InWorld({4, kFloorY}));
  Settle();
  ASSERT_THAT(Copies("Garden/Cookie"), SizeIs(1));
  EXPECT_THAT(Copies("Garden/Cookie")[0]->GetObject().GetPosition(), IsNear({4, kFloorY}, 0.8f));
  // The drag passes from the jar to the new cookie. No shape may still hold the lock on events
  // afterwards, or other shapes would stay deaf to touches.
  EXPECT_THAT(*CShape::LockEventsToTheseShapes, IsEmpty());
}

TEST_F(SpawnerTest, PlatesPileUpToTheCapAndOneThatGoesMakesRoom) {
  Enter(R"({"from": "Cabin/Dresser", "position": [0, -3]})");
  // Six taps against a cap of five.
  TapAndSettle("PlateRack", 6);
  const auto plates = Copies("Cabin/Plate");
  ASSERT_THAT(plates, SizeIs(5));
  // The plates form a stack: the fifth lies in the drop area of the fourth, not in one of the
  // rack.
  EXPECT_EQ(plates[4]->GetCurrentDropArea(), plates[3]->GetFirstArea<LevelDropArea>());

  LevelUtils::DestroyLevelItem(plates[4], false);
  // Lets the removal take effect, so that the next tap finds four plates and may add a fifth.
  Step();
  TapAndSettle("PlateRack");
  EXPECT_THAT(Copies("Cabin/Plate"), SizeIs(5));
}

TEST_F(SpawnerTest, WhatLayOnAnEvictedCopyStays) {
  Enter(R"({"name": "Source", "components": {"LevelSpawner": {}}})");
  const auto plate = Templates::Load<LevelSpawn>("Cabin/Plate");
  const auto spawner = Find<LevelSpawner>("Source");
  // The fourth argument is the cap. With a cap of 1, the second call further down has to evict
  // this plate while the apple still lies on it.
  spawner->TryInstantiate(plate, {0, kFloorY}, nullptr, 1, true);
  LevelItem& apple = SpawnItem("Garden/Apple", {0, 0});
  apple.SnapToDropArea(*Copies("Cabin/Plate")[0]->GetFirstArea<LevelDropArea>());
  spawner->TryInstantiate(plate, {3, kFloorY}, nullptr, 1, true);
  Settle();
  EXPECT_THAT(Copies("Cabin/Plate"), SizeIs(1));
  EXPECT_THAT(Copies("Garden/Apple"), SizeIs(1));

  // A cap of zero or a null prefab yields an empty reference and a logged error, not a copy.
  EXPECT_FALSE(spawner->TryInstantiate(plate, {}, nullptr, 0, true));
  ExpectError("maxInstances[0]");
  EXPECT_FALSE(spawner->TryInstantiate(nullptr, {}, nullptr, 1, true));
  ExpectError("prefab(LevelSpawn) is null!");
}

TEST_F(SpawnerTest, AnEvictedCopyThatIsNoItemIsOutOfPlayAtOnce) {
  // The leaf is a LevelSpawn without any LevelItem component, so its eviction can't rely on what
  // items do when they are destroyed.
  AddTemplate("Leaf", R"({"components": {"PDSceneObject": {}, "PDPrefab": {}, "LevelSpawn": {}}})");
  Enter(R"({"name": "Source", "components": {"LevelSpawner": {}}})");
  const auto leaf = Templates::Load<LevelSpawn>("Leaf");
  LevelSpawner& spawner = *Find<LevelSpawner>("Source");
  const Ref<LevelSpawn> first = spawner.TryInstantiate(leaf, {0, 0}, Find("Source"), 1, true);
  ASSERT_TRUE(first);
  ASSERT_TRUE(spawner.TryInstantiate(leaf, {1, 0}, Find("Source"), 1, true));
  // The evicted leaf is switched off and detached within the same call, so the source has one
  // child straight away. The object itself lives until the next step, which is why the reference
  // turns false only after it.
  EXPECT_FALSE(first->GetObject().IsActiveSelf());
  EXPECT_FALSE(first->GetObject().GetParent());
  EXPECT_EQ(Find("Source")->GetChildCount(), 1);
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(spawner.GetInstancesCount(), 1);
}

TEST_F(SpawnerTest, EachSourceHandsOutItsOwn) {
  Enter(R"({"from": "Garden/HollowLog", "position": [-5, -2.5]}, {"from": "Cabin/MarshmallowBag", "position": [0, -3]},
           {"from": "Garden/Rabbit", "position": [5, -3]})");
  TapAndSettle("HollowLog", 2);
  // The log hands out different things in turn: two taps give an acorn and a pine cone, and no
  // mushroom yet.
  EXPECT_THAT(Copies("Garden/Mushroom"), IsEmpty());
  EXPECT_THAT(Copies("Garden/Acorn"), SizeIs(1));
  EXPECT_THAT(Copies("Garden/PineCone"), SizeIs(1));
  TapAndSettle("MarshmallowBag");
  EXPECT_THAT(Copies("Garden/Marshmallow"), SizeIs(1));
  // One tap more than the six copies that may lie about.
  TapAndSettle("Rabbit", 7);
  EXPECT_THAT(Copies("Garden/Poop"), SizeIs(6));
}

TEST_F(SpawnerTest, ALoafIsUsedUpByItsLastSlice) {
  Enter(R"({"from": "Cabin/Loaf", "position": [0, -3]})");
  TapAndSettle("Loaf", 5);
  EXPECT_THAT(Copies("Garden/BreadSlice"), SizeIs(5));
  EXPECT_THAT(Copies("Cabin/Loaf"), IsEmpty());
}

TEST_F(SpawnerTest, TheHenLaysHalfAnHourAfterHerNestWasLastSeenFull) {
  // Moves the clock on by whole minutes, at 60,000 ms each, before the level is loaded again. The
  // nest therefore sees the time as having passed between two visits.
  const auto returnAfter = [this](int minutes) {
    Clock::Set(DateTime::FromUnixMilliseconds(Clock::GetUnixMilliseconds() + minutes * 60'000));
    Revisit();
    return Count(Copies("Garden/Egg"));
  };
  Enter(R"({"from": "Garden/Nest", "position": [0, -3]})");
  EXPECT_EQ(returnAfter(40), 1);
  // Taking the egg out starts the wait. After 20 minutes there is still one egg; 11 more make 31,
  // which is past the half hour, so a second is laid.
  Drop("Egg", {4, kFloorY});
  EXPECT_EQ(returnAfter(20), 1);
  EXPECT_EQ(returnAfter(11), 2);
}

TEST_F(SpawnerTest, ThePackagerWrapsOnceAndLeavesContainersAlone) {
  AddTemplate("Test/TrayStall", R"({"from": "Garden/PackingStall",
      "components": {"LevelItemPackager": {"_packagesPrefabReferences": ["Toys/TeaTray"]}}})");
  Enter(R"({"from": "Test/TrayStall", "position": [0, -3]}, {"from": "Garden/Apple", "position": [4, -4]},
           {"from": "Garden/SkyBasket", "position": [-4, -4]})");
  Drop("SkyBasket", {0, -1});
  EXPECT_THAT(Copies("Toys/TeaTray"), IsEmpty());
  // Clears the stall, so that the apple meets an empty one.
  Drop("SkyBasket", {-4, -4});
  Drop("Apple", {0, -1});
  // The wrapped apple is loaded on the stall again and must not get a second tray.
  Revisit();
  ASSERT_THAT(Copies("Toys/TeaTray"), SizeIs(1));
  EXPECT_TRUE(Find("Apple")->IsChildOf(*Find("TeaTray")));
}

class RandomLocationsTest : public LevelTest {
 protected:
  // The five locations stand at x = 0 to 4, so a treat's x position is also the index of its
  // location. GetUsedLocations relies on this.
  void Hide(int count) {
    AddTemplate("Test/Treat", "{}");
    Enter(fmt::format(R"({{"name": "Hider", "components": {{"PDSceneObject": {{}}, "LevelSpawnerInRandomLocations": {{
        "_numberOfItemsToSpawn": {}, "_prefab": "@Test/Treat", "_locations": ["A", "B", "C", "D", "E"]}}}},
      "children": [{{"name": "A"}}, {{"name": "B", "position": [1, 0]}}, {{"name": "C", "position": [2, 0]}},
                   {{"name": "D", "position": [3, 0]}}, {{"name": "E", "position": [4, 0]}}]}})",
                      count));
  }
  static LevelSpawnerInRandomLocations& Hider() { return *Find<LevelSpawnerInRandomLocations>("Hider"); }
  static std::vector<int> GetUsedLocations() {
    std::vector<int> used;
    for (const auto& child : Find("Hider")->GetChildren()) {
      if (child->GetName().starts_with("Treat")) used.push_back(static_cast<int>(child->GetPosition().x));
    }
    return used;
  }
};

TEST_F(RandomLocationsTest, WhatWaitsComesBackAndWhatWasFoundIsHiddenElsewhere) {
  Hide(2);
  const std::vector<int> first = GetUsedLocations();
  ASSERT_THAT(first, SizeIs(2));
  Hider().SetLocationInteracted(first[0]);
  Revisit();
  // If the treats were at 1 and 3 and the one at 1 was found, the new first index is 0, 2 or 4,
  // and the second is still 3.
  EXPECT_THAT(GetUsedLocations(), ElementsAre(testing::Not(testing::AnyOfArray(first)), first[1]));
}

TEST_F(RandomLocationsTest, StopsAtTheLastLocationAndRefusesABadSave) {
  // Nine treats for five places: each place gets one and the rest are dropped.
  Hide(9);
  EXPECT_THAT(GetUsedLocations(), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
  const PersistentData before = Hider().GetPersistentData();
  // Valid indexes run from 0 to 4, so 5 is the first bad one. The save is refused and the
  // spawner's data stays as it was.
  Hider().SetPersistentData(PDUtils::AddData({}, LevelSpawnerInRandomLocationsPD{.indexes = {5}}), {});
  ExpectError("OutOfRange index[5]");
  EXPECT_EQ(Hider().GetPersistentData(), before);
}

using TransformableTest = GardenTest;

TEST_F(TransformableTest, AMelonFallsIntoSlicesOnItsTable) {
  Enter(R"({"from": "Cabin/Table", "position": [0, -3],
            "children": [{"name": "Surface", "children": [{"from": "Garden/Melon"}]}]})");
  TapAndSettle("Melon");
  EXPECT_THAT(Copies("Garden/Melon"), IsEmpty());
  // The slices must be saved as lying on the table, not just fall there once.
  Revisit();
  ASSERT_THAT(Copies("Garden/MelonSlice"), SizeIs(3));
  for (const auto& slice : Copies("Garden/MelonSlice")) {
    EXPECT_EQ(slice->GetCurrentDropArea(), Find<LevelDropArea>("Table/Surface"));
  }
}

TEST_F(TransformableTest, ThreeStrokesOfThePumpFillTheBall) {
  Enter(R"({"from": "Garden/FlatBall", "position": [2, -4]}, {"from": "Garden/Pump", "position": [-4, -4]})");
  Drop("Pump", {0.5f, -3.8f});
  // A stroke takes two taps, 0.2 s apart, and a second to finish. The check at the top runs before
  // strokes one, two and three, so two strokes must not be enough.
  for (int stroke = 0; stroke < 3; ++stroke) {
    EXPECT_THAT(Copies("Garden/Ball"), IsEmpty());
    Tap("Pump");
    Advance(0.2s);
    Tap("Pump");
    Advance(1s);
  }
  EXPECT_THAT(Copies("Garden/Ball"), SizeIs(1));
  EXPECT_THAT(Copies("Garden/FlatBall"), IsEmpty());
  // The pump has to be usable again once the ball is full.
  EXPECT_TRUE(Item("Pump")->IsEnabled());
}

}  // namespace
}  // namespace game
