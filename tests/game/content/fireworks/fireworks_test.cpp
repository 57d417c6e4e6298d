/*
 * Follows a firework rocket from the tap that lights it to its disappearance, on a launcher and
 * off it, and checks how a box restocks its two slots between visits. A lit rocket is no longer
 * saved, so revisiting must not bring it back. The last test compares sound lengths with the
 * effect's own timing constants.
 */
#include "game/content/fireworks/level_fireworks.h"
#include "game/content/fireworks/level_fireworks_box.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

class FireworksTest : public LevelTest {
 protected:
  void EnterWith(std::string_view more = {}) {
    // Extra objects are appended straight after the rocket, so a caller's text has to start with
    // its own comma.
    Enter(fmt::format(R"({{"name": "Launcher", "from": "Fireworks/Launcher", "position": [3, -3]}},
        {{"name": "Rocket", "from": "Fireworks/RedRocket", "position": [-3, -4]}}{})",
                      more));
  }
  static bool IsOnLauncher() { return Find("Rocket")->IsChildOf(*Find("Launcher/Tube")); }
  // Inactive objects count too, so a rocket that is merely hidden would still be found.
  static bool Exists(std::string_view name) { return static_cast<bool>(Scenes::FindObject(name, Include::Inactive)); }
};

TEST_F(FireworksTest, ALitRocketLeavesItsLauncherOnlyAsItTakesOffAndIsGoneForGood) {
  EnterWith();
  Drop("Rocket", Find("Launcher/Tube")->GetPosition() + Vector2(0, 0.1f));
  ASSERT_TRUE(IsOnLauncher());
  // Drops the sounds made so far, so that the list checked below starts with the fuse.
  TakeSounds();
  Tap("Rocket");
  Advance(1s);
  // The fuse is still burning after one second; by one and a half the rocket has left the tube.
  EXPECT_TRUE(IsOnLauncher());
  Tap("Rocket");  // nothing more happens
  Advance(0.5s);
  EXPECT_FALSE(IsOnLauncher());
  EXPECT_GT(Find("Rocket")->GetPosition().y, -2.9f);
  EXPECT_THAT(TakeSounds(),
              testing::ElementsAre("Fireworks ignite", "Fireworks burning loop", "Fireworks flying loop"));

  Advance(6s);
  EXPECT_FALSE(Exists("Rocket"));
  EXPECT_FALSE(WasLogged("No PDPrefab found")) << "a rocket that is no longer saved is nothing a hunt looks for";
  Revisit();
  EXPECT_FALSE(Exists("Rocket"));
}

TEST_F(FireworksTest, ARocketElsewhereIsLetGoAtTheTapAndNotSavedFromThen) {
  EnterWith();
  Tap("Rocket");
  Step(2);
  // A rocket without a launcher loses its parent at the tap itself, not at take-off.
  EXPECT_FALSE(Find("Rocket")->GetParent());
  Revisit();
  EXPECT_FALSE(Exists("Rocket"));
}

TEST_F(FireworksTest, ABoxRefillsOnlyItsEmptySlotOnTheNextVisit) {
  EnterWith(R"(, {"name": "Box", "from": "Fireworks/Box", "position": [-1, -4]})");
  ASSERT_TRUE(Exists("Box/Left/RedRocket"));
  ASSERT_TRUE(Exists("Box/Right/BlueRocket"));
  // This is the rocket from the box's left slot; the loose one is named Rocket.
  Drop("RedRocket", {-5, -4});
  Revisit();
  EXPECT_TRUE(Exists("Box/Left/RedRocket"));
  EXPECT_TRUE(Exists("Box/Right/BlueRocket"));
  // A second blue rocket would carry this suffix, so its absence shows that the full slot was left
  // alone.
  EXPECT_FALSE(Exists("Box/Right/BlueRocket (1)"));
}

TEST_F(FireworksTest, ABoxWithoutItsRocketsSaysSo) {
  EnterWith(R"(, {"name": "Box", "from": "Fireworks/Box", "position": [-1, -4],
      "components": {"LevelFireworksBox": {"_rightFirework": null}}})");
  EXPECT_EQ(ExpectError("Missing fireworks prefabs!"), 1);
  // One missing prefab keeps both slots empty, even though the left one is still set.
  EXPECT_FALSE(Exists("Box/Left/RedRocket"));
}

TEST_F(FireworksTest, TheFuseCatchesBeforeTheFlightAndTheBangOutlastsTheBurst) {
  EnterWith();
  GameSoundPlayer& sound = *Find<GameSoundPlayer>("Rocket");
  EXPECT_LT(sound.Play("Fireworks ignite"), LevelFireworks::kFlightSeconds);
  // The end of a burst that starts two staggers after the first.
  const float burst = LevelFireworks::kBurstStagger * 2 + LevelFireworks::kBurstSeconds;
  EXPECT_GT(sound.Play("Fireworks explosion"), burst);
  sound.Stop();
}

}  // namespace
}  // namespace game
