/*
 * Puts toys described in JSON into a level, taps them and compares the exact list of sounds that
 * follows. Entering and reading both empty the recorded sounds, so each expectation covers just
 * the taps since the one before. Where a toy has a mood or a picture, the tests read that too,
 * since sound and look have to change together.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/toggles/level_sound_toys.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class SoundToysTest : public LevelTest {
 protected:
  void EnterWith(std::string_view objects) {
    Enter(objects);
    TakeSounds();
  }
  void TapAndWait(std::string_view path) {
    Tap(std::string(path));
    Advance(0.8s);
  }
  /// The sounds since the last call, without what every tap or pick-up of an item plays.
  std::vector<std::string> ToySounds() {
    std::vector<std::string> sounds = TakeSounds();
    std::erase_if(sounds,
                  [](const std::string& name) { return name.starts_with("Pick_") || name.ends_with("Ambience"); });
    return sounds;
  }
};

// A bare key and value without outer braces, so that it can be spliced into a component's object.
// The order counts: the first picture is also the sprite the toys start with, so the first tap
// moves on to the second.
constexpr std::string_view kPictures = R"("_sprites": ["items/camping/radio_off", "items/camping/radio_on"])";

TEST_F(SoundToysTest, ASquidStartsHappySoItsFirstFlipIsAngryAndItKeepsItsMoodAcrossVisits) {
  EnterWith(fmt::format(R"({{"name": "Squid", "from": "Items/Item", "sprite": "items/camping/radio_off",
      "components": {{"LevelToySquid": {{"replaces": "LevelItem", {}}}}}}})",
                        kPictures));
  TapAndWait("Squid");
  EXPECT_THAT(ToySounds(), ElementsAre("Toy Squid Flip Angry"));
  Revisit();
  // The angry mood has to come out of the save. Were it reset on entry, the tap below would sound
  // angry a second time.
  EXPECT_FALSE(Find<LevelToySquid>("Squid")->IsHappy());
  TapAndWait("Squid");
  EXPECT_THAT(ToySounds(), ElementsAre("Toy Squid Flip Happy"));
}

TEST_F(SoundToysTest, TheToySquidLooksTheMoodThatItSounds) {
  EnterWith(R"({"name": "Squid", "from": "Toys/Squid", "position": [0, -4]})");
  const auto look = [] { return Find<SpriteRenderer>("Squid")->GetSprite()->GetName(); };
  EXPECT_EQ(look(), "squid_happy");
  TapAndWait("Squid");
  EXPECT_THAT(ToySounds(), ElementsAre("Toy Squid Flip Angry"));
  EXPECT_EQ(look(), "squid_angry");
  TapAndWait("Squid");
  EXPECT_THAT(ToySounds(), ElementsAre("Toy Squid Flip Happy"));
  EXPECT_EQ(look(), "squid_happy");
}

TEST_F(SoundToysTest, AnAnimalMakesItsOtherSoundAwayFromItsFirstPictureAndNoneWithoutBoth) {
  // The cow starts on its first picture. Tap one shows the second picture and plays Owl_Hoot, tap
  // two goes back and plays Harmonica. Quiet has no alternative name, so its tap adds nothing to
  // the list.
  EnterWith(fmt::format(R"({{"name": "Cow", "from": "Items/Item", "sprite": "items/camping/radio_off",
      "components": {{"LevelToggleableAnimal": {{"replaces": "LevelItem", "_soundName": "Harmonica",
        "_alternativeSoundName": "Owl_Hoot", {0}}}}}}},
      {{"name": "Quiet", "from": "Items/Item", "sprite": "items/camping/radio_off", "position": [3, 0],
       "components": {{"LevelToggleableAnimal": {{"replaces": "LevelItem", "_soundName": "Harmonica", {0}}}}}}})",
                        kPictures));
  TapAndWait("Cow");
  TapAndWait("Cow");
  TapAndWait("Quiet");
  EXPECT_THAT(ToySounds(), ElementsAre("Owl_Hoot", "Harmonica"));
}

TEST_F(SoundToysTest, AConsoleTapOnlySwitchesItsScreen) {
  EnterWith(R"({"name": "Console", "from": "Items/Item", "sprite": "items/camping/radio_off",
      "components": {"LevelHandheldConsole": {"replaces": "LevelItem", "_screen": "Screen"}},
      "children": [{"name": "Screen", "sprite": "items/camping/radio_on"}]})");
  const Vector2 start = Find("Console")->GetPosition();
  Tap("Console");
  Advance(0.1s);
  EXPECT_FALSE(Find("Console/Screen")->IsActiveSelf());
  EXPECT_EQ(Find("Console")->GetPosition(), start);
  // Reads the unfiltered sounds, so even a pick-up sound would fail here.
  EXPECT_TRUE(TakeSounds().empty());
}

}  // namespace
}  // namespace game
