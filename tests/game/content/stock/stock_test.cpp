/*
 * Checks three components that put things out in a level: one dresses pegs with clothes, one
 * spawns items at random places when called, and one places a single item as the level loads. The
 * fixtures build a small level from JSON and read back what lies on the hooks or points as plain
 * strings, so expectations compare lists of names. Much of the behaviour shows up on a later
 * visit: a test enters, comes back with Revisit or ReturnAfter, and compares what was kept,
 * replaced or saved in between.
 */
#include "game/behaviours/hanging/level_hang_handler.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/content/stock/level_spawn_multiple_in_random_locations.h"
#include "game/content/stock/level_spawn_on_level_post_init.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

class StockTest : public LevelTest {
 protected:
  /// The skin on each of three pegs, or "" for a bare one.
  static std::vector<std::string> OnPegs() {
    std::vector<std::string> skins;
    for (const std::string_view peg : {"Peg1/Hook", "Peg2/Hook", "Peg3/Hook"}) {
      // Starts empty for each peg, so a bare one still takes its place in the result, which has
      // three entries in peg order. With several pieces on one hook, the last would win.
      std::string skin;
      for (const Ref<SceneObject>& child : Find(peg)->GetChildren()) {
        if (const auto piece = child->GetComponent<LevelClothingItem>()) skin = piece->GetSkinName();
      }
      skins.push_back(skin);
    }
    return skins;
  }

  /// The template of whatever lies on each point.
  static std::vector<std::string> OnPoints(std::initializer_list<std::string_view> points) {
    std::vector<std::string> kinds;
    for (const std::string_view point : points) {
      // An empty point adds no entry and a point with two items adds two, so the size of the
      // result counts items and not points. The order follows the points, not the order of
      // spawning.
      for (const Ref<SceneObject>& child : Find(point)->GetChildren()) {
        if (const auto prefab = child->GetComponent<PDPrefab>())
          kinds.push_back(PDPrefabReference{prefab->GetPrefabGuid()}.GetPDPrefabPath());
      }
    }
    return kinds;
  }
};

class ClothesForDurationTest : public StockTest {
 protected:
  void EnterWithLists(std::string_view files) {
    // The files must be in place before Enter, since the pegs are already dressed when it returns.
    // They are added whichever of them a test names.
    AddFile("text/Week1.json", R"({"items": ["Shirt_Casual/4", "Hat_A/2"]})");
    AddFile("text/Week2.json", R"({"items": ["Bottom_Casual/4"]})");
    AddFile("text/NoClothes.json", R"({"items": []})");
    // The doubled braces are literal ones to fmt::format. The argument is a JSON array as text,
    // which goes in unquoted as the value of _configFiles.
    Enter(fmt::format(R"({{"name": "Peg1", "from": "Furniture/Peg", "position": [-3, 1]}},
        {{"name": "Peg2", "from": "Furniture/Peg", "position": [0, 1]}},
        {{"name": "Peg3", "from": "Furniture/Peg", "position": [3, 1]}},
        {{"name": "Stock", "components": {{"PDSceneObject": {{}}, "LevelClothesForDuration": {{
          "_interval": 86400, "_configFiles": {}, "_parents": ["/Peg1/Hook", "/Peg2/Hook", "/Peg3/Hook"]}}}}}})",
                      files));
  }
};

TEST_F(ClothesForDurationTest, TheSecondVisitBringsTheNextListAndThenEachDayDoes) {
  EnterWithLists(R"(["Week1", "Week2"])");
  // Week1 has two pieces for three pegs, so the list starts over: entries 0, 1 and 0 again put a
  // second shirt on Peg3.
  EXPECT_THAT(OnPegs(), ElementsAre("Shirt_Casual/4", "Hat_A/2", "Shirt_Casual/4"));
  // A piece on a hook hangs from its hang point.
  EXPECT_THAT(Find("Peg1/Hook")->GetChild(0).GetComponent<LevelHangHandler>()->GetHangPoint().GetPosition(),
              IsNear(Find("Peg1/Hook")->GetPosition()));
  // This change of list needs no time to pass; the later ones wait for the interval.
  Revisit();
  EXPECT_THAT(OnPegs(), ElementsAre("Bottom_Casual/4", "Bottom_Casual/4", "Bottom_Casual/4"));
  // Taken as minutes, 20 * 60 is 20 hours, short of the 86400 seconds of a day, so Week2 stays.
  // The 5 hours below make 25, and after the last list comes the first again.
  ReturnAfter(20 * 60);
  EXPECT_THAT(OnPegs(), ElementsAre("Bottom_Casual/4", "Bottom_Casual/4", "Bottom_Casual/4"));
  ReturnAfter(5 * 60);
  EXPECT_THAT(OnPegs(), ElementsAre("Shirt_Casual/4", "Hat_A/2", "Shirt_Casual/4"));
  // Three lots of three pieces have been put out by now, so a count of 3 shows that the old ones
  // were removed and not just hidden.
  EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 3);
}

TEST_F(ClothesForDurationTest, WithoutListsThePegsStayBare) {
  EnterWithLists("[]");
  ExpectError("OutOfRange index[0] Count[0]");
  EXPECT_THAT(OnPegs(), ElementsAre("", "", ""));
}

TEST_F(ClothesForDurationTest, AnEmptyListLeavesThePegsAsTheyAre) {
  EnterWithLists(R"(["Week2", "NoClothes"])");
  // The second visit turns to NoClothes. Its error must come without the pegs being cleared first,
  // or the pieces of Week2 would be lost.
  Revisit();
  ExpectError("The list of clothes is empty");
  EXPECT_THAT(OnPegs(), ElementsAre("Bottom_Casual/4", "Bottom_Casual/4", "Bottom_Casual/4"));
}

class RandomSpawnsTest : public StockTest {
 protected:
  void EnterWith(int minCount, int maxCount) {
    // Three templates for four locations leave room for two different things without using a place
    // twice.
    Enter(fmt::format(R"({{"name": "Spawns", "components": {{"LevelSpawnMultipleInRandomLocations": {{
        "_minNumberOfItemsToSpawn": {}, "_maxNumberOfItemsToSpawn": {},
        "_prefabs": ["Toys/StarBlock", "Toys/PullDuck", "Toys/BeachBall"],
        "_locations": ["/Spot1", "/Spot2", "/Spot3", "/Spot4"]}}}}}},
      {{"name": "Spot1", "from": "Level/Areas/Spot", "position": [-4, -3]}},
      {{"name": "Spot2", "from": "Level/Areas/Spot", "position": [-1, -3]}},
      {{"name": "Spot3", "from": "Level/Areas/Spot", "position": [2, -3]}},
      {{"name": "Spot4", "from": "Level/Areas/Spot", "position": [5, -3]}})",
                      minCount, maxCount));
  }
  std::vector<std::string> SpawnAgain() {
    Find<LevelSpawnMultipleInRandomLocations>("Spawns")->DestroyAndSpawnNewItems();
    // Lets the level come to rest before the points are read.
    Settle();
    return Spawned();
  }

  static std::vector<std::string> Spawned() { return OnPoints({"Spot1", "Spot2", "Spot3", "Spot4"}); }
};

TEST_F(RandomSpawnsTest, EachCallPutsTwoDifferentThingsOutAndLeavingTakesThemAway) {
  EnterWith(2, 2);
  // Equal bounds fix the count at 2. The total is checked after each call because leftovers would
  // pile up, to 8 items by the fourth.
  for (int call = 0; call < 4; ++call) {
    const std::vector<std::string> spawned = SpawnAgain();
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NE(spawned[0], spawned[1]);
    EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 2);
  }
  // The points are bare on return, so spawned items are not kept with the level, and loading it
  // does not spawn new ones.
  GoTo(kEmptyScene);
  GoTo(kLevel);
  EXPECT_THAT(Spawned(), ElementsAre());
}

TEST_F(RandomSpawnsTest, ACountBeyondTheClothesAndTemplatesStopsWhereTheyEnd) {
  AddFile("text/OneHat.json", R"({"items": ["Hat_A/2"]})");
  Enter(R"({"name": "Spawns", "components": {"LevelSpawnMultipleInRandomLocations": {
      "_minNumberOfItemsToSpawn": 2, "_maxNumberOfItemsToSpawn": 2, "_textAsset": "OneHat",
      "_locations": ["/Spot1", "/Spot2"]}}},
    {"name": "Spot1", "from": "Level/Areas/Spot", "position": [-4, -3]},
    {"name": "Spot2", "from": "Level/Areas/Spot", "position": [4, -3]})");
  // One hat and no templates cannot meet a count of 2. The run ends at the first lookup that
  // fails, which can come before or after the hat is out, so the number of items is bounded by 1
  // and not fixed, while the error comes exactly once.
  for (int call = 0; call < 4; ++call) {
    Find<LevelSpawnMultipleInRandomLocations>("Spawns")->DestroyAndSpawnNewItems();
    Settle();
    EXPECT_EQ(ExpectError("OutOfRange index["), 1);
    EXPECT_LE(Count(LevelItem::LevelItemListIncludeInactive), 1);
  }
}

TEST_F(RandomSpawnsTest, TheLargestCountComesToo) {
  EnterWith(1, 2);
  // The set is sorted and drops repeats, so it must hold exactly 1 and 2. Were both counts equally
  // likely, twelve calls would miss one of them about once in 2048 runs.
  std::set<size_t> counts;
  for (int call = 0; call < 12; ++call) counts.insert(SpawnAgain().size());
  EXPECT_THAT(counts, ElementsAre(1u, 2u));
}

class SpawnOnPostInitTest : public StockTest {
 protected:
  void EnterWith(bool isNewEveryLoad) {
    // fmt writes a bool as true or false, which is valid JSON without quotes.
    Enter(fmt::format(R"({{"name": "Spawner", "components": {{"PDSceneObject": {{}}, "LevelSpawnOnLevelPostInit": {{
        "_prefabReferences": ["Toys/StarBlock", "Toys/PullDuck", "Toys/BeachBall"],
        "_points": ["/Spot1", "/Spot2"], "_isNewEveryLoad": {}}}}}}},
      {{"name": "Spot1", "from": "Level/Areas/Spot", "position": [-3, -3]}},
      {{"name": "Spot2", "from": "Level/Areas/Spot", "position": [3, -3]}})",
                      isNewEveryLoad));
  }
  static std::vector<std::string> Placed() { return OnPoints({"Spot1", "Spot2"}); }
  static LevelSpawnOnLevelPostInit& Spawner() { return *Find<LevelSpawnOnLevelPostInit>("Spawner"); }
  static std::vector<int> SavedOrder() {
    const auto saved = PDUtils::TryGetData<LevelSpawnOnLevelPostInitPD>(Spawner().GetPersistentData());
    // The -1 stands for a missing record, which keeps it apart from a record that was saved with
    // an empty order.
    return saved ? saved->prefabsIndexes : std::vector<int>{-1};
  }
};

TEST_F(SpawnOnPostInitTest, TheFirstVisitBringsTheFirstThingAndTheNextOnesEachOtherOnce) {
  EnterWith(true);
  EXPECT_THAT(Placed(), ElementsAre("Toys/StarBlock"));
  std::vector<std::string> later;
  for (int visit = 0; visit < 3; ++visit) {
    Revisit();
    const std::vector<std::string> placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    later.push_back(placed.front());
    EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 1);
  }
  // The first thing is fixed, but the shuffle that follows covers the whole list again, so
  // StarBlock turns up a second time.
  EXPECT_THAT(later, UnorderedElementsAre("Toys/StarBlock", "Toys/PullDuck", "Toys/BeachBall"));
}

TEST_F(SpawnOnPostInitTest, TheFirstPieceIsTheFirstOfTheListAndTheNextOnesEachOtherOnce) {
  AddFile("text/Arrivals.json", R"({"items": ["Hat_A/2", "Shirt_Casual/4", "Bottom_Casual/4"]})");
  Enter(R"({"name": "Spawner", "components": {"PDSceneObject": {}, "LevelSpawnOnLevelPostInit": {
      "_points": ["/Spot1"], "_isNewEveryLoad": true, "_textAsset": "Arrivals"}}},
    {"name": "Spot1", "from": "Level/Areas/Spot", "position": [0, -3]})");
  std::vector<std::string> pieces;
  // A visit may choose a template and place nothing, so the number of visits is open, with 40 as
  // the limit. The first pass reads what Enter placed and therefore does not revisit.
  for (int visit = 0; visit < 40 && pieces.size() < 4; ++visit) {
    if (visit > 0) Revisit();
    // A visit that chooses a template finds none.
    TakeErrors();
    for (const Ref<SceneObject>& child : Find("Spot1")->GetChildren()) {
      if (const auto piece = child->GetComponent<LevelClothingItem>()) pieces.push_back(piece->GetSkinName());
    }
  }
  // Must stop the test on failure, because front() and begin() + 1 below need pieces in the
  // vector.
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces.front(), "Hat_A/2");
  EXPECT_THAT(std::vector(pieces.begin() + 1, pieces.end()),
              UnorderedElementsAre("Hat_A/2", "Shirt_Casual/4", "Bottom_Casual/4"));
}

TEST_F(SpawnOnPostInitTest, AnOrderThatIsUsedUpIsSavedEmptyAndShuffledAfresh) {
  EnterWith(true);
  // An empty order here means a saved record without indexes, not a missing one. The next visit
  // shuffles three indexes and uses one, which leaves two.
  EXPECT_THAT(SavedOrder(), ElementsAre());
  Revisit();
  EXPECT_EQ(SavedOrder().size(), 2u);
}

TEST_F(SpawnOnPostInitTest, ASavedOrderLosesTheTemplatesThatAreGone) {
  struct Case {
    std::vector<int> saved;
    std::vector<std::string> next;
  };
  const std::vector<std::string> any;
  // With three templates the valid indexes are 0 to 2. From {7, 2} only 2 is left, the BeachBall;
  // from {-1, 1, 9} only 1, the PullDuck. {5} loses its one entry and {} has none, so a new
  // shuffle may bring whichever it likes, and the empty list of names skips the comparison.
  for (const auto& [saved, next] :
       {Case{{7, 2}, {"Toys/BeachBall"}}, Case{{-1, 1, 9}, {"Toys/PullDuck"}}, Case{{5}, any}, Case{{}, any}}) {
    SCOPED_TRACE(testing::PrintToString(saved));
    EnterWith(true);
    // Replaces what the first visit saved, so that the next visit starts from this order.
    Spawner().SetPersistentData(PDUtils::AddData({}, LevelSpawnOnLevelPostInitPD{saved, {}}), {});
    Revisit();
    ASSERT_EQ(Placed().size(), 1u);
    if (!next.empty()) {
      EXPECT_EQ(Placed(), next);
    }
  }
}

TEST_F(SpawnOnPostInitTest, WhatWasPlacedStaysWhereverItLiesUntilItIsTakenAway) {
  EnterWith(false);
  const std::vector<std::string> first = Placed();
  ASSERT_EQ(first.size(), 1u);
  for (int visit = 0; visit < 3; ++visit) {
    Revisit();
    EXPECT_EQ(Placed(), first);
  }
  // Taken off its point, it leaves room for the next.
  for (const std::string_view spot : {"Spot1", "Spot2"}) {
    // The point is chosen at random, so both are tried. The item goes to x 0, midway between the
    // points at -3 and 3, and no longer belongs to either.
    if (Find(spot)->GetChildCount() > 0) Drop(Find(spot)->GetChild(0).GetName(), {0, kFloorY});
  }
  Revisit();
  EXPECT_EQ(Placed().size(), 1u);
  // The thing moved to the floor is still there beside the new one.
  EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 2);
}

}  // namespace
}  // namespace game
