/*
 * Digs with a carried shovel in three kinds of ground: a treasure spot that opens in stages, a
 * plant patch that can be dug once, and a sand pit that keeps giving. EnterWith adds the shovel to
 * the level, Carry picks it up, and DigOnce then moves it over the ground for one stroke and away
 * again. Carry has to come before DigOnce, which moves a shovel already in hand. Release ends the
 * carrying before a test settles or revisits the level.
 */
#include "engine/render/camera.h"
#include "game/behaviours/containers/level_box_item.h"
#include "game/behaviours/spawners/level_spawner_in_random_locations.h"
#include "game/content/digging/level_dig_hole_area.h"
#include "game/content/digging/level_dig_sand_area.h"
#include "game/content/digging/level_dig_treasure_chest_area.h"
#include "game/content/digging/level_shovel.h"
#include "game/core/camera/game_camera.h"
#include "support/level_test.h"

namespace game {
namespace {

class DiggingTest : public LevelTest {
 protected:
  // The shovel waits at kAside, six units to the left of kSpot, so that nothing is dug between
  // strokes.
  static constexpr Vector2 kSpot = {2, kFloorY};
  static constexpr Vector2 kAside = {-4, -2};

  void EnterWith(std::string_view objects) {
    // Doubled braces are literal ones for fmt. The caller's objects go in as an argument, so their
    // braces need no doubling here, but they must not be empty, or the list would begin with a
    // comma.
    Enter(fmt::format(R"({}, {{"name": "Shovel", "from": "Digging/Shovel", "position": [-5, {}]}})", objects, kFloorY));
  }
  /// Brings the shovel over the spot for one whole stroke, and lifts it off again.
  void DigOnce(Vector2 at = kSpot) {
    CarryOn("Shovel", at);
    // Long enough for one stroke to land and too short for a second: one call takes the treasure
    // spot from Mound to Half and not on to Open.
    Advance(1.1s);
    CarryOn("Shovel", kAside);
  }
  static bool IsActive(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
};

// The treasure spot

class TreasureSpotTest : public DiggingTest {
 protected:
  // Leaves the shovel in hand, so the tests below can dig at once and need to call Release
  // themselves.
  void SetUp() override {
    DiggingTest::SetUp();
    EnterWith(
        fmt::format(R"({{"name": "Spot", "from": "Digging/TreasureSpot", "position": [{}, {}]}})", kSpot.x, kSpot.y));
    Carry("Shovel", kAside);
  }
  static LevelDigTreasureChestArea& Spot() { return *Find<LevelDigTreasureChestArea>("Spot/Ground"); }
  static Ref<LevelBoxItem> Chest() { return Find<LevelBoxItem>("Spot/Bed/Chest"); }
  // Checks the stages in digging order and gives the first one active in the hierarchy, or an
  // empty text when none is.
  static std::string ShownStage() {
    for (const char* stage : {"Mound", "Half", "Open"}) {
      if (IsActive(fmt::format("Spot/Stages/{}", stage))) return stage;
    }
    return "";
  }
};

TEST_F(TreasureSpotTest, TheFirstDigUncoversTheChestAndTheSecondFreesIt) {
  EXPECT_FALSE(Find("Spot/Bed/Chest")->IsActiveSelf());
  DigOnce();
  EXPECT_EQ(ShownStage(), "Half");
  // After the first dig the chest can be seen but not used: its object is active while its
  // LevelBoxItem is still disabled. The second dig enables that component.
  EXPECT_TRUE(Chest()->GetObject().IsActiveSelf());
  EXPECT_FALSE(Chest()->IsEnabled());
  EXPECT_TRUE(Spot().IsInteractable());

  DigOnce();
  EXPECT_EQ(ShownStage(), "Open");
  EXPECT_TRUE(Chest()->IsEnabled());
  EXPECT_FALSE(Spot().IsInteractable());
  DigOnce();  // nothing more to dig
  EXPECT_EQ(Spot().GetStage(), 2);
  Release();
}

TEST_F(TreasureSpotTest, LeavingBeforeTheStrokeComesDownDigsNothing) {
  // Over the spot for less than a stroke.
  const Ref<LevelItem> shovel = Item("Shovel");
  // The pointer holds the shovel away from its origin, so that offset is added to the target. With
  // the pointer one unit above the origin, aiming the shovel at (2, y) puts the pointer at (2, y +
  // 1).
  const auto pointerAt = [&](Vector2 at) {
    return GameCamera::Current->GetCamera().WorldToScreen(shovel->GetPointerPosition() + at -
                                                          shovel->GetObject().GetPosition());
  };
  Move(pointerAt(kSpot));
  Step(20);
  Move(pointerAt(kAside));
  // Gives a stroke that was wrongly kept going the time to land before the stage is read.
  Advance(0.6s);
  EXPECT_EQ(Spot().GetStage(), 0);
  EXPECT_EQ(ShownStage(), "Mound");
  // The inner Shovel object carries the stroke's movement; back at 0, it shows that the broken-off
  // stroke was undone.
  EXPECT_FLOAT_EQ(Find("Shovel/Shovel")->GetLocalPosition().y, 0);
  Release();
}

TEST_F(TreasureSpotTest, ADugOutSpotComesBackWithItsChestInTheOpen) {
  DigOnce();
  DigOnce();
  Release();
  Settle();
  Revisit();
  EXPECT_FALSE(Spot().IsInteractable());
  EXPECT_EQ(ShownStage(), "Open");
  ASSERT_TRUE(Chest());
  EXPECT_TRUE(Chest()->IsEnabled());
  // Taken before the tap, so the check follows this chest even if it no longer sits at the same
  // path.
  const Ref<LevelBoxItem> chest = Chest();
  Tap("Spot/Bed/Chest");
  Step(2);
  EXPECT_TRUE(chest->IsOpen()) << chest->GetObject().GetPath();
}

TEST_F(TreasureSpotTest, AHalfDugSpotStartsOverWithItsChestHidden) {
  DigOnce();
  Release();
  Settle();
  Revisit();
  // A single dig is not carried over to the next visit: the spot is back at its first stage,
  // whereas two digs in the test above came back as Open.
  EXPECT_TRUE(Spot().IsInteractable());
  EXPECT_EQ(ShownStage(), "Mound");
  EXPECT_FALSE(Find("Spot/Bed/Chest")->IsActiveSelf());
}

TEST_F(DiggingTest, ASpotOfTwoStagesOpensAtTheFirstDig) {
  // Replaces the stage list with two entries, so the last index is 1 and the first dig reaches it,
  // showing Open and freeing the chest in one go. The paths are relative to Ground, hence the
  // leading "../".
  EnterWith(fmt::format(R"({{"name": "Spot", "from": "Digging/TreasureSpot", "position": [{}, {}], "children": [
      {{"name": "Ground", "components": {{"LevelDigTreasureChestArea": {{"_xStages": ["../Stages/Mound", "../Stages/Open"]}}}}}}]}})",
                        kSpot.x, kSpot.y));
  Carry("Shovel", kAside);
  DigOnce();
  Release();
  EXPECT_TRUE(IsActive("Spot/Stages/Open"));
  EXPECT_TRUE(Find<LevelBoxItem>("Spot/Bed/Chest")->IsEnabled());
  EXPECT_FALSE(Find<LevelDigTreasureChestArea>("Spot/Ground")->IsInteractable());
}

// Holes and sand

TEST_F(DiggingTest, AHoleFindsNothingACoinPoopOrACrystalByTheRoll) {
  EnterWith(R"({"name": "Patch", "from": "Digging/PlantPatch", "position": [2, -3.5]})");
  const LevelDigHoleArea& patch = *Find<LevelDigHoleArea>("Patch");
  // Both ends of every range are tried: 0 to 20 finds nothing, 21 to 60 a coin, 61 to 90 poop and
  // 91 to 100 a crystal. A limit such as 60 belongs to the lower range.
  const struct {
    int roll;
    std::string_view find;
  } cases[] = {{0, ""},
               {20, ""},
               {21, "Digging/Coin"},
               {60, "Digging/Coin"},
               {61, "Garden/Poop"},
               {90, "Garden/Poop"},
               {91, "Digging/Crystal"},
               {100, "Digging/Crystal"}};
  for (const auto& [roll, find] : cases) {
    const PDPrefabReference* found = patch.GetFindForRoll(roll);
    // Finding nothing is a null pointer, which is turned into an empty text so that one comparison
    // serves both outcomes.
    EXPECT_EQ(found ? found->prefabGuid : "", find.empty() ? "" : PDPrefabReference::FromPath(find).prefabGuid) << roll;
  }
}

TEST_F(DiggingTest, AHiddenPatchDugOnceTellsItsSpawnerAndIsHiddenElsewhereNextTime) {
  EnterWith(fmt::format(R"({{"name": "Hider", "components": {{"PDSceneObject": {{}}, "LevelSpawnerInRandomLocations": {{
      "_numberOfItemsToSpawn": 1, "_prefab": "@Digging/PlantPatch", "_locations": ["A", "B"]}}}},
    "children": [{{"name": "A", "position": [{}, {}]}}, {{"name": "B", "position": [-1, {}]}}]}})",
                        kSpot.x, kSpot.y, kFloorY));
  const Ref<LevelDigHoleArea> patch = Find<LevelDigHoleArea>("Hider/PlantPatch");
  ASSERT_TRUE(patch);
  // The spawner picks A or B at random, so the place to dig is read from the patch.
  const Vector2 at = patch->GetObject().GetPosition();
  Carry("Shovel", kAside);
  DigOnce(at);
  DigOnce(at);  // a hole is dug but once
  Release();
  EXPECT_FALSE(patch->IsInteractable());
  EXPECT_TRUE(IsActive("Hider/PlantPatch/Hole"));
  EXPECT_FALSE(IsActive("Hider/PlantPatch/Plants"));
  Revisit();
  // With one patch and two places, elsewhere means the other one. Their x values are 2 and -1, so
  // comparing x is enough.
  EXPECT_NE(Find<LevelDigHoleArea>("Hider/PlantPatch")->GetObject().GetPosition().x, at.x);
}

TEST_F(DiggingTest, ASandPitTurnsUpAThingAtEveryDig) {
  // The copies are counted by name further down, so the template's name has to begin with "Find".
  AddTemplate("Test/Find",
              R"({"from": "Items/Item", "sprite": "items/digging/coin", "components": {"LevelSpawn": {}}})");
  EnterWith(fmt::format(R"({{"name": "Pit", "position": [{}, {}], "shape": {{"box": [1.9, 0.6], "offset": [0, 0.3]}},
      "components": {{"LevelDigSandArea": {{"_spawnPoint": "Out", "_prefabs": ["@Test/Find"]}}}},
      "children": [{{"name": "Out", "position": [2, 1]}}]}})",
                        kSpot.x, kSpot.y));
  Carry("Shovel", kAside);
  DigOnce();
  DigOnce();
  Release();
  Settle();
  // Matches the start of the name, since a second copy may carry a suffix, and skips list entries
  // whose item is gone.
  EXPECT_EQ(std::ranges::count_if(
                LevelItem::LevelItemListIncludeInactive,
                [](const Ref<LevelItem>& item) { return item && item->GetObject().GetName().starts_with("Find"); }),
            2);
  EXPECT_TRUE(Find<LevelDigSandArea>("Pit")->IsInteractable());
}

}  // namespace
}  // namespace game
