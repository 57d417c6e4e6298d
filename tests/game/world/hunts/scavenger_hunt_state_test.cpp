/*
 * Checks how a hunt's state deals items out to spawn points, using made-up scenes and no level.
 * Starting a game picks at most two candidate points from each scene and gives each item one of
 * them; the tests then read the result back from the spawn entries or by spawner id. They also pin
 * down what a failed start and a reset leave behind, and the exact JSON text.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/world/hunts/scavenger_hunt_type_state.h"

namespace game {
namespace {

using SceneData = ScavengerHuntTypeData::SceneData;

const std::vector<std::string> kItems = {"acorn", "feather", "crystal"};

std::map<int, std::string> PlacesOf(const ScavengerHuntTypeState& state) {
  std::map<int, std::string> places;
  for (const auto& entry : state.spawnStates) places[entry.spawnerId] = entry.prefabGuid;
  return places;
}

TEST(ScavengerHuntStateTest, AGameHidesAtMostTwoItemsInEachPlace) {
  const std::vector<SceneData> scenes = {{"Level_A", {1, 2, 3, 4, 5}}, {"Level_B", {9}}};
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    ScavengerHuntTypeState state;
    ASSERT_TRUE(state.StartNewGame(4, 65, kItems, 6, scenes));
    EXPECT_TRUE(state.isGameRunning);
    EXPECT_EQ(state.gameNumber, 4);
    EXPECT_EQ(state.timeLeft, 65);
    EXPECT_TRUE(state.useTimeLimit);
    EXPECT_EQ(state.gameGuid.size(), 36);
    // Two of the first place and the only one of the second make three candidates, one for each item.
    const std::map<int, std::string> places = PlacesOf(state);
    ASSERT_EQ(places.size(), 3);
    // Level_B has only point 9, and the cap lets Level_A give just 2 of its 5. All three
    // candidates are needed for the three items, so 9 is used whatever the seed.
    EXPECT_TRUE(places.contains(9));
    std::set<std::string> items;
    for (const auto& [id, item] : places) items.insert(item);
    EXPECT_EQ(items.size(), 3);
    for (const auto& entry : state.spawnStates) {
      EXPECT_FALSE(entry.didSpawn);
      EXPECT_FALSE(entry.didUserInteractWithItem);
    }
  }
}

TEST(ScavengerHuntStateTest, WhereThingsHideDependsOnTheSeedAloneNotOnWhatDrewRandomNumbersBefore) {
  const std::vector<SceneData> scenes = {{"Level_A", {1, 2, 3, 4, 5}}, {"Level_B", {6, 7, 8, 9}}};
  const auto placesAfter = [&](int earlierDraws) {
    Random::Seed(3);
    // The extra draws move the generator on without changing its seed. Places picked from the
    // running sequence would differ between 0 and 100 draws.
    for (int i = 0; i < earlierDraws; ++i) Random::Value();
    ScavengerHuntTypeState state;
    EXPECT_TRUE(state.StartNewGame(1, 65, kItems, 9, scenes));
    return PlacesOf(state);
  };
  const std::map<int, std::string> places = placesAfter(0);
  for (const int draws : {1, 2, 7, 100}) EXPECT_EQ(placesAfter(draws), places) << draws;
}

TEST(ScavengerHuntStateTest, ItemsBeyondTheCandidatesGetNoPlace) {
  ScavengerHuntTypeState state;
  ASSERT_TRUE(state.StartNewGame(1, 0, kItems, 3, {{"Level_A", {7, 8, 9}}}));
  // Three points are enough for the start to succeed, but the cap leaves two candidates, so the
  // third item is dropped without an error.
  EXPECT_EQ(state.spawnStates.size(), 2);
  EXPECT_FALSE(state.useTimeLimit);
}

TEST(ScavengerHuntStateTest, TooFewSpawnPointsLeaveTheStateAsItWas) {
  ScavengerHuntTypeState state;
  ASSERT_TRUE(state.StartNewGame(1, 30, kItems, 4, {{"Level_A", {1, 2}}, {"Level_B", {3, 4}}}));
  const std::string guid = state.gameGuid;
  // Three items against two spawn points make the start fail, and it must do so before it changes
  // anything: the running game keeps its number, guid and three entries.
  EXPECT_FALSE(state.StartNewGame(2, 30, kItems, 2, {{"Level_A", {1, 2}}}));
  EXPECT_EQ(state.gameNumber, 1);
  EXPECT_EQ(state.gameGuid, guid);
  EXPECT_EQ(state.spawnStates.size(), 3);
}

TEST(ScavengerHuntStateTest, AResetKeepsTheNumberAndGuidAndForgetsTheSpawnPoints) {
  ScavengerHuntTypeState state;
  ASSERT_TRUE(state.StartNewGame(2, 30, kItems, 4, {{"Level_A", {1, 2}}, {"Level_B", {3, 4}}}));
  const std::string guid = state.gameGuid;
  const int hidden = state.spawnStates.front().spawnerId;
  // Looking the point up before the reset matters, because an entry remembered from this lookup
  // would otherwise go unnoticed below.
  ASSERT_NE(state.TryGetSpawnState(hidden), nullptr);
  state.ResetCurrentGame();
  EXPECT_FALSE(state.isGameRunning);
  EXPECT_EQ(state.timeLeft, 0);
  EXPECT_FALSE(state.useTimeLimit);
  EXPECT_EQ(state.gameNumber, 2);
  EXPECT_EQ(state.gameGuid, guid);
  EXPECT_EQ(state.TryGetSpawnState(hidden), nullptr);
  // The next game's points are found, not those that were remembered for the last.
  ASSERT_TRUE(state.StartNewGame(3, 30, {"shell"}, 4, {{"Level_C", {5}}}));
  EXPECT_EQ(state.TryGetSpawnState(hidden), nullptr);
  ASSERT_NE(state.TryGetSpawnState(5), nullptr);
  EXPECT_EQ(state.TryGetSpawnState(5)->prefabGuid, "shell");
}

TEST(ScavengerHuntStateTest, TheFileHoldsTheFieldsInOrder) {
  ScavengerHuntTypeState state;
  state.gameGuid = "g";
  state.spawnStates.push_back({.spawnerId = 3, .prefabGuid = "p", .didSpawn = true});
  // The whole text is compared, so renaming or reordering a field shows up here.
  EXPECT_EQ(ToJson(state),
            R"({"isGameRunning":false,"gameGuid":"g","gameNumber":0,"timeLeft":0,"useTimeLimit":false,"spawnStates":)"
            R"([{"spawnerId":3,"prefabGuid":"p","didSpawn":true,"didUserInteractWithItem":false}]})");
}

}  // namespace
}  // namespace game
