/*
 * Runs a dance carpet together with the television and game console it is linked to. The carpet's
 * game lights one tile at a time, turns on the glitter ball and puts a dance show on the
 * television. It can be started directly or by a character stepping on the floor, and it ends when
 * the last dancer leaves or the carpet is folded. The tests also cover reloading with a dancer in
 * place and with the carpet folded.
 */
#include <set>

#include "../../level/characters/character_test.h"
#include "game/content/media/level_stationary_console.h"
#include "game/content/media/level_television.h"
#include "game/content/toys/level_dance_carpet.h"

namespace game {
namespace {

using ::testing::Contains;

class DanceCarpetTest : public testing_support::CharacterTest {
 protected:
  // Television and console name each other by path, so both have to be in the scene. Sam is added
  // as a second dancer beside Kim.
  void EnterWithCarpet() {
    EnterWithKim(R"(,
      {"name": "Sam", "from": "Level/LevelCharacter", "position": [-7, -3.5],
       "components": {"LevelCharacter": {"_sceneCharacterId": 100010}}},
      {"from": "Toys/DanceCarpet", "position": [5, -3.5]},
      {"from": "Fixtures/Television", "position": [5, 2.3],
       "components": {"LevelTelevision": {"_stationaryConsole": "/GameConsole"}}},
      {"from": "Fixtures/GameConsole", "position": [5, 0.5],
       "components": {"LevelStationaryConsole": {"_television": "/Television"}}})");
    TakeSounds();
  }

  void DanceOn(std::string_view who) { Drop(who, Find("DanceCarpet/Floor")->GetPosition() + Vector2(0, 0.1f)); }

  static LevelDanceCarpet& Carpet() { return *Find<LevelDanceCarpet>("DanceCarpet"); }
  static LevelTelevision& Set() { return *Find<LevelTelevision>("Television"); }
  static bool IsOn() { return Find("DanceCarpet/GlitterBall")->IsActiveInHierarchy(); }
  // Counts the active ones among nine lights, which are named 0 to 8.
  static int LitLights() {
    int lit = 0;
    for (int i = 0; i < 9; ++i) lit += Find("DanceCarpet/Lights/" + std::to_string(i))->IsActiveInHierarchy() ? 1 : 0;
    return lit;
  }
};

TEST_F(DanceCarpetTest, TheGameLightsTheTilesInTurnAndPutsTheDanceShowOnTheSet) {
  EnterWithCarpet();
  Carpet().GameSetActive(true);
  EXPECT_TRUE(IsOn());
  EXPECT_EQ(LitLights(), 1);
  EXPECT_TRUE(Set().IsCarpetGame());
  EXPECT_TRUE(Find("Television/DanceShow")->IsActiveInHierarchy());
  EXPECT_THAT(TakeSounds(), Contains("Dance_Cat_Z1B1L2_music"));

  std::set<int> flashed;
  // The order of the tiles isn't fixed by the test. It samples every 0.05 s, for at most 600 steps
  // or 30 s, until the set holds all nine indexes, and demands exactly one lit tile at each
  // sample.
  for (int step = 0; step < 600 && flashed.size() < 9; ++step) {
    Advance(0.05s);
    EXPECT_EQ(LitLights(), 1);
    for (int i = 0; i < 9; ++i) {
      if (Find("DanceCarpet/Lights/" + std::to_string(i))->IsActiveInHierarchy()) flashed.insert(i);
    }
  }
  EXPECT_EQ(flashed.size(), 9u);

  Carpet().GameSetActive(false);
  EXPECT_FALSE(IsOn());
  EXPECT_EQ(LitLights(), 0);
  EXPECT_FALSE(Set().IsOn());
  EXPECT_FALSE(Find("Television/Screen")->IsActiveInHierarchy());
}

TEST_F(DanceCarpetTest, TheFirstDancerStartsTheGameAndTheLastToLeaveEndsIt) {
  EnterWithCarpet();
  DanceOn("Kim");
  EXPECT_EQ(Kim().GetObject().GetParent(), Find("DanceCarpet/Floor"));
  EXPECT_THAT(Playing(), ::testing::StartsWith("Dance/"));
  EXPECT_TRUE(IsOn());
  EXPECT_TRUE(Set().IsCarpetGame());

  DanceOn("Sam");
  EXPECT_TRUE(IsOn());
  // Sam is still dancing, so Kim's leaving must not end the game. It ends when Sam goes too and
  // the floor is empty.
  Drop("Kim", {-4, kFloorY});
  EXPECT_TRUE(IsOn());
  EXPECT_TRUE(Set().IsCarpetGame());

  Drop("Sam", {-6, kFloorY});
  EXPECT_FALSE(IsOn());
  EXPECT_FALSE(Set().IsOn());
}

TEST_F(DanceCarpetTest, ALevelEnteredWithADancerStartsTheGame) {
  EnterWithCarpet();
  DanceOn("Kim");
  // Kim is saved as standing on the floor. Nobody steps on after the reload, so the game has to
  // start from the restored dancer.
  Revisit();
  EXPECT_EQ(Kim().GetObject().GetParent(), Find("DanceCarpet/Floor"));
  EXPECT_TRUE(IsOn());
  EXPECT_TRUE(Set().IsCarpetGame());
}

TEST_F(DanceCarpetTest, WhileTheShowRunsTheSetAndItsConsoleTakeNoTaps) {
  EnterWithCarpet();
  Carpet().GameSetActive(true);
  // A tap that got through could switch the show off or turn the console on; both are ruled out
  // after a second.
  Tap("Television");
  Tap("GameConsole");
  Advance(1s);
  EXPECT_TRUE(Set().IsCarpetGame());
  EXPECT_FALSE(Find<LevelStationaryConsole>("GameConsole")->IsOn());
}

TEST_F(DanceCarpetTest, FoldingTheCarpetStopsTheGameLetsTheDancersGoAndIsSaved) {
  EnterWithCarpet();
  DanceOn("Kim");
  Advance(2s);
  Tap("DanceCarpet");
  Settle();
  EXPECT_TRUE(Carpet().IsFolded());
  EXPECT_FALSE(IsOn());
  EXPECT_EQ(LitLights(), 0);
  EXPECT_FALSE(Set().IsOn());
  // The floor is inactive while the carpet is folded, so Kim must have been moved out from under
  // it.
  EXPECT_FALSE(Find("DanceCarpet/Floor")->IsActiveInHierarchy());
  EXPECT_NE(Kim().GetObject().GetParent(), Find("DanceCarpet/Floor"));

  // The folded state is saved, and the floor must be inactive again without another tap.
  Revisit();
  EXPECT_TRUE(Carpet().IsFolded());
  EXPECT_FALSE(Find("DanceCarpet/Floor")->IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
