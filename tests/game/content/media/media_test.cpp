/*
 * Exercises a television with its game console, and a computer made of a tower and a monitor. Taps
 * switch them, then measured waits separate the switch sound from the picture and loop that
 * follow. Screens are judged by sprite name, and sounds are drained with TakeSounds so that each
 * check sees what came since the last one. Revisits show which parts of the state return, and the
 * television and the computer differ in whether their sound does.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/media/level_pc.h"
#include "game/content/media/level_stationary_console.h"
#include "game/content/media/level_television.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/persistence/scene_object_map.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class MediaTest : public LevelTest {
 protected:
  void EnterWithTelevision() {
    // The two devices name each other by absolute path, since each has to be able to switch the
    // other.
    Enter(R"({"from": "Fixtures/Television", "position": [0, 2.3],
                "components": {"LevelTelevision": {"_stationaryConsole": "/GameConsole"}}},
             {"from": "Fixtures/GameConsole", "position": [0, 0.5],
                "components": {"LevelStationaryConsole": {"_television": "/Television"}}})");
    TakeSounds();
  }
  void EnterWithComputer() {
    Enter(R"({"from": "Fixtures/Computer", "position": [0, -2.4]})");
    TakeSounds();
  }

  static std::string SpriteOf(std::string_view path) {
    // A screen without a sprite gives an empty name, so blank screens can be compared like any
    // others.
    const Shared<Sprite> sprite = Find<SpriteRenderer>(path)->GetSprite();
    return sprite ? sprite->GetName() : "";
  }
  static bool ScreenIsOn() { return Find("Television/Screen")->IsActiveInHierarchy(); }
  static LevelTelevision& Set() { return *Find<LevelTelevision>("Television"); }
  static LevelStationaryConsole& Console() { return *Find<LevelStationaryConsole>("GameConsole"); }
  static LevelPC& Tower() { return *Find<LevelPC>("Tower"); }
  // Counts from 0, with -1 while the computer is off.
  static int Picture() { return Find<LevelPCMonitor>("Monitor")->GetPictureIndex(); }
};

TEST_F(MediaTest, ATelevisionShowsItsSlidesAfterTheSwitchSoundAndIsOnAfterAVisit) {
  EnterWithTelevision();
  Tap("Television");
  EXPECT_THAT(TakeSounds(), ElementsAre("Screen Switch On"));
  // The picture waits for the switch sound, so the screen is still dark right after the tap and
  // lit 0.4 s later.
  EXPECT_FALSE(ScreenIsOn());

  Advance(0.4s);
  EXPECT_TRUE(ScreenIsOn());
  EXPECT_THAT(TakeSounds(), ElementsAre("TV Loop"));
  EXPECT_EQ(SpriteOf("Television/Screen"), "house");
  // Reaches 1.9 s after the tap, when the second slide is up. Three seconds more bring the show
  // round to the first again.
  Advance(1.5s);
  EXPECT_EQ(SpriteOf("Television/Screen"), "fish");
  Advance(3s);
  EXPECT_EQ(SpriteOf("Television/Screen"), "house");

  Revisit();
  EXPECT_TRUE(Set().IsOn());
  EXPECT_TRUE(ScreenIsOn());
  EXPECT_TRUE(Find<GameSoundPlayer>("Television")->IsPlaying());

  Tap("Television");
  EXPECT_FALSE(Find("Television/Screen")->IsActiveInHierarchy());
  EXPECT_THAT(TakeSounds(), Contains("Screen Switch Off"));
  // The off sound uses the same player, so it needs time to end before the player counts as
  // silent.
  Advance(1s);
  EXPECT_FALSE(Find<GameSoundPlayer>("Television")->IsPlaying());
}

TEST_F(MediaTest, AConsolePutsItsGameOnTheSetAndTheSetSwitchesItOff) {
  EnterWithTelevision();
  Tap("GameConsole");
  EXPECT_THAT(TakeSounds(), ElementsAre("Game Console Turn On"));
  EXPECT_FALSE(Console().IsInteractable());
  // Falls while the console is still starting and takes no input. Had it counted, the console
  // would be off.
  Tap("GameConsole");
  EXPECT_TRUE(Console().IsOn());

  Advance(0.5s);
  EXPECT_TRUE(Set().IsConsoleGame());
  EXPECT_EQ(SpriteOf("Television/Screen"), "console_game");
  EXPECT_THAT(TakeSounds(), Contains("Console 8_bit Loop"));
  EXPECT_EQ(SpriteOf("GameConsole"), "on");

  // Off at the set: the console follows, with its own sound.
  Tap("Television");
  Advance(0.1s);
  EXPECT_FALSE(Console().IsOn());
  EXPECT_FALSE(Set().IsOn());
  // The exact list also shows that neither device answers the other a second time.
  EXPECT_THAT(TakeSounds(), ElementsAre("Screen Switch Off", "Game Console Turn Off"));
  EXPECT_EQ(SpriteOf("GameConsole"), "off");
}

TEST_F(MediaTest, AnEmptySlideShowShowsNothing) {
  Enter(
      R"({"from": "Fixtures/Television", "position": [0, 2.3], "components": {"LevelTelevision": {"_onSprites": []}}})");
  Tap("Television");
  Advance(2s);
  EXPECT_TRUE(ScreenIsOn());
  EXPECT_EQ(SpriteOf("Television/Screen"), "");
}

TEST_F(MediaTest, ASlideShowStartedAgainReplacesTheOldOne) {
  EnterWithTelevision();
  // Off and on again before the first switch sound ends: both switch sounds start the show.
  Tap("Television");
  Advance(0.1s);
  Tap("Television");
  // The set is now on again, 0.1 s after it was first switched on.
  Tap("Television");
  Advance(0.5s);
  EXPECT_EQ(SpriteOf("Television/Screen"), "house");
  // The first show would have turned to its next slide by now, the last one not yet.
  Advance(1.18s);
  EXPECT_EQ(SpriteOf("Television/Screen"), "house");
  // Brings the clock to 1.88 s after the last tap, late enough for the newer show to turn its
  // slide.
  Advance(0.2s);
  EXPECT_EQ(SpriteOf("Television/Screen"), "fish");
}

TEST_F(MediaTest, TheMonitorStepsThroughItsPicturesAndSwitchesTheComputer) {
  EnterWithComputer();
  // Pairs of picture index and sprite name in tapping order: the first tap starts the computer,
  // and the tap after the last picture switches it off.
  const std::vector<std::pair<int, std::string>> steps = {{0, "paint"}, {1, "kitten"}, {2, "stars"}, {-1, ""}};
  for (const auto& [index, sprite] : steps) {
    Tap("Monitor");
    // Long enough for the start to finish, as taps made during it are ignored.
    Advance(1s);
    EXPECT_EQ(Picture(), index);
    EXPECT_EQ(SpriteOf("Monitor/Screen"), sprite);
    EXPECT_EQ(Tower().IsOn(), index != -1);
  }
  // Four taps give three sounds, because changing from one picture to the next makes none.
  EXPECT_THAT(TakeSounds(), ElementsAre("Computer On", "Girls Room Loop", "Computer Off"));
}

TEST_F(MediaTest, TheComputerTakesNoTapsWhileItStartsAndIsSilentAfterAVisit) {
  EnterWithComputer();
  Tap("Tower");
  Tap("Tower");
  // Neither the second tap on the tower nor this one counts during the start; otherwise the
  // computer would be off or on picture 1.
  Tap("Monitor");
  EXPECT_TRUE(Tower().IsOn());
  EXPECT_EQ(Picture(), 0);
  EXPECT_THAT(TakeSounds(), ElementsAre("Computer On"));
  Advance(1s);
  EXPECT_THAT(TakeSounds(), ElementsAre("Girls Room Loop"));
  EXPECT_TRUE(Find<ParticleSystem>("Monitor/Notes")->IsEmissionEnabled());

  Revisit();
  EXPECT_TRUE(Tower().IsOn());
  EXPECT_EQ(SpriteOf("Tower"), "tower_on");
  EXPECT_EQ(SpriteOf("Monitor/Screen"), "paint");
  EXPECT_TRUE(Find<ParticleSystem>("Monitor/Notes")->IsEmissionEnabled());
  // The computer comes back on with its picture and notes but without its music, whereas the
  // television resumes its sound.
  EXPECT_FALSE(Find<GameSoundPlayer>("Tower")->IsPlaying());
}

TEST_F(MediaTest, ASavedPictureThatIsNotThereLeavesTheScreenBlank) {
  EnterWithComputer();
  // Feeds saved data straight to the monitor. Its pictures run from 0 to 2, so index 7 must blank
  // the screen and not read past the end.
  Find<LevelPCMonitor>("Monitor")->SetPersistentData(PDUtils::AddData({}, IntPD{7}, "LevelPCMonitor"), {});
  EXPECT_EQ(SpriteOf("Monitor/Screen"), "");
}

}  // namespace
}  // namespace game
