/*
 * Covers the life of a level as a whole: the callbacks at its start, the cap on spawned items, old
 * saves, destroyed items, recipes and the picture taken on leaving. Most tests enter a small
 * scene, change it and then look at what is left, some of them after a second visit. Data files
 * such as recipes and id maps are added by the test itself before the code that reads them runs.
 */
#include "game/level/manager/level_manager.h"

#include "engine/render/texture.h"
#include "framework/storage/file_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/level_utils.h"
#include "game/level/scene_data/level_recipes.h"
#include "game/level/scene_data/level_scene_maps.h"
#include "support/level_test.h"

namespace {

using namespace game;
using testing::ElementsAre;
using LevelManagerTest = LevelTest;

TEST_F(LevelManagerTest, InitEventsRunInTheirOrderOnceAndSurviveAFailure) {
  std::vector<std::string> calls;
  // The returned callback keeps its own copy of the name but writes to the shared list, so it must
  // not outlive this test's calls.
  const auto note = [&](std::string call) { return [&calls, call] { calls.push_back(call); }; };
  // These objects serve only as owners of callbacks; the order of running is set for an owner, not
  // for a single callback.
  Object late, plain, early;
  LevelManager::OnPostInitAction.Add(&late, note("late"));
  LevelManager::OnPostInitAction.Add(&plain, [] { throw std::runtime_error("broken"); });
  // A callback added while the callbacks run is not part of that run, so "too late" must never
  // appear.
  LevelManager::OnPostInitAction.Add(&early, [&] { LevelManager::OnPostInitAction.Add(&early, note("too late")); });
  LevelManager::OnPrePostInitAction.Add(&plain, [&] { LevelManager::WhenPostInit(&plain, note("made just before")); });
  LevelManager::OnPostInitAction.Add(&early, note("early"));
  // The orders are given after the callbacks were added and still apply. Early at -2 runs first
  // although it was added last, plain has no order and falls between, and late at 1 ends the row,
  // even though plain's callback throws before it.
  LevelManager::SetInitEventsOrder(&late, 1);
  LevelManager::SetInitEventsOrder(&early, -2);

  Enter();
  // The level has already started, so this callback runs immediately instead of waiting.
  LevelManager::WhenPostInit(&plain, note("at once"));
  GoTo(kLevel);

  EXPECT_THAT(calls, ElementsAre("early", "made just before", "late", "at once"));
  // The level is entered twice but the failure is logged once, so the callbacks of the first start
  // did not run again.
  EXPECT_EQ(ExpectError("LevelManager: post actions error! Exception[broken]"), 1);
}

TEST_F(LevelManagerTest, WhatStartsHiddenIsCreatedAndStaysHidden) {
  Enter(R"({"name": "Cupboard", "active": false, "children": [{"name": "Block", "from": "Toys/StarBlock"}]})");
  // The registry is checked as well as the object, since a hidden item could exist without having
  // been created as an item.
  EXPECT_TRUE(Contains(*LevelItem::LevelItemListIncludeInactive, Item("Block")));
  EXPECT_FALSE(Find("Block")->IsActiveInHierarchy());
}

TEST_F(LevelManagerTest, EachItemOverTheCapPushesTheOldestSpawnOut) {
  Enter(R"({"name": "Placed", "from": "Toys/StarBlock", "position": [0, -4]})");
  std::vector<Ref<LevelItem>> spawns;
  while (Count(spawns) < LevelManager::MAX_ITEMS + 1) spawns.emplace_back(SpawnItem("Toys/StarBlock", {2, kFloorY}));
  Step();

  // Placed and the MAX_ITEMS + 1 spawns make two items too many, so exactly two have to go.
  EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), LevelManager::MAX_ITEMS);
  // Placed is older than the spawns but belongs to the scene, so the first two spawns go in its
  // stead.
  EXPECT_TRUE(Item("Placed") && !spawns[0] && !spawns[1] && spawns[2]);
}

TEST_F(LevelManagerTest, ASaveFromBeforeALevelsUpgradeIsDroppedOnce) {
  AddScene("Level_TrainStation", R"({"from": "Level/Place", "children": [
    {"name": "Block", "from": "Toys/StarBlock", "position": [0, -4]}]})");
  GoTo("Level_TrainStation");
  // The name depends on the current scene, so it has to be read before leaving the level.
  const std::string file = PersistentDataManager::GetCurrentSceneFileName();
  // The level is left before its file is replaced, so that nothing saved on the way out can
  // overwrite the old-style save.
  GoTo(kEmptyScene);
  FileManager::instance->SaveTextFile(file, R"({"SceneObjects": {}, "BuildNumber": 34})");

  GoTo("Level_TrainStation");

  EXPECT_TRUE(WasLogged("Resetting Current Level Persistent Data [Level_TrainStation]"));
  EXPECT_TRUE(LevelManager::IsManagerPostInit());
  EXPECT_TRUE(Find("Block")->IsActiveInHierarchy());
}

TEST_F(LevelManagerTest, ADestroyedItemTakesItsLoadAlongAndOnlyRestoreDataBringsOneBack) {
  const char* const kToys = R"({"name": "Tray", "from": "Toys/TeaTray", "position": [0, -4]},
    {"name": "Block", "from": "Toys/StarBlock", "position": [-3, -4]}, {"name": "Duck", "from": "Toys/PullDuck", "position": [3, -4]})";
  Enter(kToys);
  const auto guidOf = [](std::string_view name) { return Item(name)->GetPDSceneObjectGuid(); };
  // Written after Enter because the ids come from the living objects. Block and Duck are listed
  // and Tray is left out on purpose.
  AddFile("data/Level/SceneObjectGuidMap/TestLevel.json",
          fmt::format(
              R"({{"type": "LevelSceneObjectGuidMap", "sceneName": "TestLevel", "sceneObjectGuids": ["{}", "{}"]}})",
              guidOf("Block"), guidOf("Duck")));
  // The block now rests on the tray, so destroying the tray takes the block along.
  Drop("Block", Find("Tray/Surface")->GetPosition());
  int announced = 0;
  LevelUtils::OnBeforeDestroyLevelItemAction.Add(TheRun(), [&] { ++announced; });

  LevelUtils::DestroyLevelItem(Item("Tray"), true);
  LevelUtils::DestroyLevelItem(Item("Tray"), true);
  LevelUtils::DestroyLevelItem(Item("Duck"), false);
  // One announcement for each of the three calls, the repeated one included; the block that goes
  // with the tray gets none of its own.
  EXPECT_EQ(announced, 3);
  Revisit();

  // The block is listed in the map and was destroyed with true, so it returns to its place in the
  // scene, not to the tray.
  EXPECT_THAT(Find("Block")->GetPosition(), IsNear({-3, -4}));
  // Each lacks one of the two conditions: the tray was destroyed with true but is not in the map,
  // the duck is in the map but was destroyed with false.
  EXPECT_FALSE(Scenes::FindObject("Tray") || Scenes::FindObject("Duck"));
}

TEST_F(LevelManagerTest, ARecipeWorksInEitherOrderAndABadResultSparesTheRest) {
  // The first result has no outcome and stands before the good one, so the good one is found only
  // if loading goes on after the error.
  AddFile("data/Level/RecipesAssets/Blocks.json", R"({"type": "LevelRecipe", "item": "Toys/StarBlock", "results": [
    {"withItem": "Toys/MoonBook"}, {"withItem": "Toys/PullDuck", "outcome": "Toys/BeachBall"}]})");
  const auto guid = [](std::string_view path) { return PDPrefabReference::FromPath(path).prefabGuid; };

  EXPECT_EQ(LevelRecipesData::TryGetRecipeOutcome(guid("Toys/PullDuck"), guid("Toys/StarBlock")),
            guid("Toys/BeachBall"));
  // The file lists the block as the item and the duck as its partner; asking from either side must
  // give the same ball.
  EXPECT_EQ(LevelRecipesData::TryGetRecipeOutcome(guid("Toys/StarBlock"), guid("Toys/PullDuck")),
            guid("Toys/BeachBall"));
  EXPECT_FALSE(LevelRecipesData::TryGetRecipeOutcome(guid("Toys/StarBlock"), guid("Toys/MoonBook")));
  ExpectError("Blocks result.outcome is null!");
}

TEST_F(LevelManagerTest, LeavingStoresAPictureOfTheLevel) {
  Enter(R"({"name": "Area", "rect": [10, 5]})");
  GoTo(kEmptyScene);
  // The picture is stored under the scene's name with a suffix, and it is read only after the
  // level has been left.
  EXPECT_EQ(FileManager::instance->TryLoadTexture("TestLevel_screenshot")->GetSize(), Vector2Int(239, 119));
}

}  // namespace
