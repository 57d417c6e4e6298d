/*
 * Taps, drags and drops lamps, toggles, music players, animated fixtures and spawned items, and
 * checks both the immediate effect and what a revisit restores. Tests mostly place their fixtures
 * with EnterWith, act through Tap or TapAndWait, and read sprites, animations and sounds through
 * the static helpers. Revisit comes between action and check wherever saved state matters, so
 * components are looked up again by name afterwards. The sound log is shared by the whole scene
 * and keeps growing until TakeSounds empties it, so the place of that call decides what a sound
 * check covers.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/video/video_player.h"
#include "game/behaviours/level_effect_color_handler.h"
#include "game/behaviours/lights/level_color_changing_light.h"
#include "game/behaviours/lights/level_light.h"
#include "game/behaviours/looks/level_sprite_variants_handler.h"
#include "game/behaviours/toggles/level_simple_toggleable_item.h"
#include "game/behaviours/toggles/level_simple_toggleable_spine.h"
#include "game/behaviours/toggles/level_toggleable_sprite.h"
#include "game/core/light/light_source.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/persistence/records/fixture_records.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/persistence/scene_object_map.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class FixturesTest : public LevelTest {
 protected:
  /// Side by side, on the floor.
  void EnterWith(std::initializer_list<std::string_view> templates) {
    std::string objects;
    // Also serves as the test for the first object: x is 0 only once, then -3, -6 and so on, so
    // each later object gets a comma in front. Starting at another value would break the JSON.
    int x = 0;
    for (const std::string_view path : templates) {
      objects += fmt::format(R"({}{{"from": "{}", "position": [{}, -3]}})", x == 0 ? "" : ",", path, x);
      x -= 3;
    }
    Enter(objects);
    // Drops what was logged while entering, so tests can compare exact sound lists.
    TakeSounds();
  }

  // The pause after each tap lets the fixture finish reacting before the next one. Use plain Tap
  // where a second tap has to arrive during the first one's movement.
  void TapAndWait(std::string_view path, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Tap(std::string(path));
      Advance(0.8s);
    }
  }

  static std::string SpriteOf(std::string_view path) {
    // The renderer itself must exist, but it may have no sprite, which is why the name is read
    // only behind a check.
    const Shared<Sprite> sprite = Find<SpriteRenderer>(path)->GetSprite();
    return sprite ? sprite->GetName() : "";
  }
  // Reads track 0 without a check, so the skeleton must have an animation on it.
  static std::string AnimationOf(std::string_view path) {
    return Find<SkeletonRenderer>(path)->GetCurrent(0)->GetName();
  }
  static bool IsSounding(std::string_view path) { return Find<GameSoundPlayer>(path)->IsPlaying(); }
};

TEST_F(FixturesTest, ALampLightsUpAndIsStillOnAtTheNextVisit) {
  EnterWith({"Lights/TableLamp"});
  EXPECT_FALSE(Find<LightSource>("TableLamp/Glow")->IsEnabled());
  Tap("TableLamp");
  EXPECT_THAT(TakeSounds(), Contains("General_Lamp_On"));

  Revisit();
  // Restoring the lamp switches it on silently; the sound belongs to the tap.
  EXPECT_THAT(TakeSounds(), Not(Contains("General_Lamp_On")));
  EXPECT_EQ(SpriteOf("TableLamp"), "on");
  EXPECT_TRUE(Find<LightSource>("TableLamp/Glow")->IsEnabled());
  // The lamp's own lit renderer is off while the lamp is on, the reverse of its glow.
  EXPECT_FALSE(Find<LitSpriteRenderer>("TableLamp")->IsEnabled());
}

TEST_F(FixturesTest, ALanternFlickersAcrossVisitsUntilItIsPutOut) {
  EnterWith({"Lights/CampLantern"});
  Tap("CampLantern");
  Revisit();
  EXPECT_TRUE(Find<ParticleSystem>("Fireflies")->IsPlaying());
  // The lamp is on, yet its sprite shows "off" at moments. Waiting for one of them shows that the
  // flicker goes on after the visit.
  AdvanceUntil([] { return SpriteOf("CampLantern") == "off"; });

  TapAndWait("CampLantern");
  EXPECT_EQ(SpriteOf("CampLantern"), "off");
  // The "off" sprite alone could be a moment of the flicker, so the stopped fireflies are what
  // prove that the lantern is out.
  EXPECT_FALSE(Find<ParticleSystem>("Fireflies")->IsPlaying());
}

TEST_F(FixturesTest, ASkeletalLampIsRestoredInItsFinalPose) {
  Enter(R"({"name": "Lamp", "from": "Fixtures/Tappable", "shape": {"circle": 1}, "components": {
    "SkeletonRenderer": {"_rig": "RailSignal"},
    "LevelLight": {"_skeletonAnimation": ".", "_spineAnimationOn": "go", "_spineAnimationOff": "stop", "_isSpineLoop": false}}})");
  Tap("Lamp");
  EXPECT_LT(Find<SkeletonRenderer>("Lamp")->GetCurrent(0)->GetTrackTime(), 0.1f);
  // Feeds the saved state in directly. The tap left "go" at its start, below 0.1 s, while
  // restoring puts the same animation at 0.5 s, so the lamp does not play its movement again.
  Find<LevelLight>("Lamp")->SetPersistentData(PDUtils::AddData({}, LevelLightPD{true}), {});
  EXPECT_EQ(AnimationOf("Lamp"), "go");
  EXPECT_FLOAT_EQ(Find<SkeletonRenderer>("Lamp")->GetCurrent(0)->GetTrackTime(), 0.5f);
}

TEST_F(FixturesTest, AColourLampStepsThroughItsColoursAndGoesOut) {
  EnterWith({"Lights/StarLamp"});
  const Color first = Find<LightSource>("StarLamp/Light")->GetColor();
  // The lamp is lit from the start. Three taps take it to its last colour, the fourth puts it out
  // and the fifth begins again with the first colour.
  TapAndWait("StarLamp", 3);
  const Color last = Find<LightSource>("StarLamp/Light")->GetColor();
  EXPECT_NE(last, first);
  Revisit();
  EXPECT_EQ(Find<LightSource>("StarLamp/Light")->GetColor(), last);

  Tap("StarLamp");
  EXPECT_FALSE(Find<LightSource>("StarLamp/Light")->IsEnabled());
  EXPECT_FALSE(Find<SpriteRenderer>("StarLamp/Tint")->IsEnabled());
  Tap("StarLamp");
  EXPECT_EQ(Find<LightSource>("StarLamp/Light")->GetColor(), first);
}

TEST_F(FixturesTest, ASpotlightSwivelsUpToItsLimitAndItsSpotFollows) {
  Enter(R"({"from": "Lights/Spotlight", "position": [0, 4.6]})");
  Drag(Target::InWorld({0, 4.2}), Target::InWorld({0.5, 4.2}));
  EXPECT_NEAR(Find("Spotlight/Head")->GetLocalRotation(), 12.5f, 0.3f);
  // This pull is six times as long as the first and runs the head into its limit, so the spot ends
  // at a fixed place that the revisit must bring back, together with the light.
  Drag(Target::InWorld({0, 4.2}), Target::InWorld({-3, 4.2}));
  Revisit();
  EXPECT_NEAR(Find("Spotlight/Spot")->GetPosition().x, -3.82f, 0.02f);
  EXPECT_NEAR(Find("Spotlight/Light")->GetPosition().x, -3.82f, 0.02f);

  // From a restored angle it takes the short way.
  Drag(Target::InWorld({0, 4.2}), Target::InWorld({0.5, 4.2}));
  EXPECT_NEAR(Find("Spotlight/Spot")->GetPosition().x, 0, 0.1f);
}

TEST_F(FixturesTest, TapsStepThroughSpritesAndTheStepIsSaved) {
  EnterWith({"Fixtures/Picture", "Toys/NestingDoll", "Toys/Die"});
  TapAndWait("Picture", 4);
  TapAndWait("NestingDoll", 2);
  std::string face = SpriteOf("Die");
  for (int i = 0; i < 12; ++i) {
    TapAndWait("Die");
    // The exchange hands back the face before this tap and stores the one after it. So the check
    // compares neighbours, and after the loop the variable holds the last face for the check after
    // the revisit.
    EXPECT_NE(std::exchange(face, SpriteOf("Die")), SpriteOf("Die"));
  }
  Revisit();
  EXPECT_EQ(SpriteOf("Picture"), "flower");
  EXPECT_EQ(SpriteOf("NestingDoll"), "small");
  EXPECT_EQ(SpriteOf("Die"), face);

  // The second tap comes during the first one's hop.
  Tap("NestingDoll");
  // One step leads from "small" to "big". Had this tap counted as well, the doll would already
  // show the look after "big".
  Tap("NestingDoll");
  EXPECT_EQ(SpriteOf("NestingDoll"), "big");
}

TEST_F(FixturesTest, ASavedIndexOutOfRangeIsLoggedAndChangesNothing) {
  EnterWith({"Fixtures/Picture", "Toys/NestingDoll", "Lights/StarLamp", "Fixtures/RailSignal"});
  const auto doll = Find<LevelSimpleToggleableItem>("NestingDoll");
  // Adds the bad record to the doll's present data, whereas the other three fixtures get a set
  // holding nothing but the bad record.
  doll->SetPersistentData(PDUtils::AddData(doll->GetPersistentData(), LevelSimpleToggleableItemPD{3}), {});
  // IntPD is a plain number with no owner in its type, so it is stored under the name of the
  // component.
  Find<LevelToggleableSprite>("Picture")->SetPersistentData(PDUtils::AddData({}, IntPD{-1}, "LevelToggleableSprite"),
                                                            {});
  Find<LevelColorChangingLight>("StarLamp")
      ->SetPersistentData(PDUtils::AddData({}, LevelColorChangingLightPD{false, {}, 9}), {});
  Find<LevelSimpleToggleableSpine>("RailSignal")
      ->SetPersistentData(PDUtils::AddData({}, LevelSimpleToggleableSpineItemPD{2}), {});

  // One error for each fixture: 3, 9 and 2 lie past the end and -1 before the start. The checks
  // below show that a bad index is not clamped or wrapped; the fixture stays as it was on
  // entering.
  EXPECT_EQ(ExpectError("OutOfRange"), 4);
  EXPECT_EQ(doll->GetCurrentIndex(), 0);
  EXPECT_EQ(SpriteOf("Picture"), "whale");
  EXPECT_TRUE(Find<LevelColorChangingLight>("StarLamp")->IsOn());
  EXPECT_EQ(AnimationOf("RailSignal"), "stop_idle");
}

TEST_F(FixturesTest, SkeletonsMoveIntoTheirNextPoseAndAreRestoredInIt) {
  EnterWith({"Lakeside/Turtle", "Fixtures/RailSignal"});
  Tap("Turtle");
  Tap("RailSignal");
  EXPECT_EQ(AnimationOf("Turtle"), "hide");
  Advance(1s);
  // "hide" is the movement and "hidden_idle" the pose it leads into by itself. After a revisit
  // only the resting pose is played.
  EXPECT_EQ(AnimationOf("Turtle"), "hidden_idle");

  Revisit();
  EXPECT_EQ(AnimationOf("Turtle"), "hidden_idle");
  EXPECT_EQ(AnimationOf("RailSignal"), "go_idle");
  // The item's shape changes with the pose: while hidden, the turtle uses the shape of its
  // "Hidden" child.
  EXPECT_EQ(Item("Turtle")->GetMyCShape(), Find<CShape>("Turtle/Hidden"));
  TapAndWait("Turtle");
  Drop("Turtle", {3, -4});
  EXPECT_NEAR(Find("Turtle")->GetPosition().x, 3, 0.1f);
}

TEST_F(FixturesTest, ASignThatIsSwitchedOffAtOnceNeverStartsToBlink) {
  EnterWith({"Fixtures/ArrowLights"});
  Tap("ArrowLights");
  // The second tap follows the first without any time between them. The wait comes only
  // afterwards, so a blink still pending from the first tap would show up in the checks.
  TapAndWait("ArrowLights");
  EXPECT_EQ(SpriteOf("ArrowLights/Lights"), "");
  EXPECT_FALSE(IsSounding("ArrowLights"));

  TapAndWait("ArrowLights");
  EXPECT_TRUE(IsSounding("ArrowLights"));
  Revisit();
  AdvanceUntil([] { return SpriteOf("ArrowLights/Lights") == "2"; });
}

TEST_F(FixturesTest, ASpeakerSwitchesItsRadioAndPlaysAlongAfterAVisit) {
  EnterWith({"Fixtures/Radio", "Fixtures/Speaker"});
  Tap("Speaker");
  Revisit();
  // Only the speaker was tapped, so the radio was switched on through it, and both states were
  // saved.
  EXPECT_TRUE(IsSounding("Radio"));
  EXPECT_EQ(SpriteOf("Radio"), "on");
  EXPECT_EQ(SpriteOf("Speaker"), "on");

  Tap("Radio");
  EXPECT_FALSE(IsSounding("Radio"));
  // The link works the other way too: with the radio off, the speaker stops giving off notes.
  EXPECT_FALSE(Find<ParticleSystem>("Speaker/Notes")->IsEmissionEnabled());
}

TEST_F(FixturesTest, AJukeboxPlaysEachSongAndThenStops) {
  EnterWith({"Fixtures/Jukebox", "Toys/Boombox"});
  TapAndWait("Jukebox", 2);
  EXPECT_THAT(TakeSounds(), ElementsAre("Song_Sunny", "Song_Bouncy"));
  Revisit();
  // Drops whatever the restored jukebox logged on the way back in, leaving only the next three
  // taps to compare.
  TakeSounds();
  TapAndWait("Jukebox", 3);
  // The place in the song list survives the visit: the third song follows the two played before
  // it, then one tap switches the jukebox off, and the next starts from the first song.
  EXPECT_THAT(TakeSounds(), ElementsAre("Song_Sleepy", "General_Lamp_Off", "Song_Sunny"));

  TapAndWait("Boombox");
  Drop("Boombox", {3, -4});
  EXPECT_EQ(SpriteOf("Boombox"), "on");
  // The log was last emptied before the boombox was tapped, so neither switching it on nor moving
  // it brings up this song.
  EXPECT_THAT(TakeSounds(), Not(Contains("Song_Sunny")));
}

TEST_F(FixturesTest, ACuckooCallsOnceAndAWindmillTurnsUntilItRunsDown) {
  EnterWith({"Fixtures/CuckooClock", "Fixtures/Windmill"});
  TapAndWait("CuckooClock", 2);
  // Two taps 0.8 s apart give one call, so the second was ignored while the cuckoo was still busy.
  EXPECT_THAT(TakeSounds(), ElementsAre("Clock_Cuckoo"));
  TapAndWait("Windmill", 2);
  // The first tap set the windmill turning and the second stopped it. The tap below starts it
  // again for the revisit.
  EXPECT_FALSE(IsSounding("Windmill"));

  Tap("Windmill");
  Revisit();
  EXPECT_EQ(AnimationOf("CuckooClock"), "idle");
  EXPECT_TRUE(Find<SkeletonRenderer>("CuckooClock")->GetCurrent(0)->IsLooping());
  EXPECT_EQ(AnimationOf("Windmill"), "turn");
  // The mill still turns after the visit, but runs down by itself within these 9.1 s, and its
  // sound ends with it.
  Advance(9.1s);
  EXPECT_EQ(AnimationOf("Windmill"), "idle");
  EXPECT_FALSE(IsSounding("Windmill"));
}

TEST_F(FixturesTest, ABirdStirsNowAndThen) {
  EnterWith({"Fixtures/BirdHouse"});
  // Waits for the resting animation first, so that the next wait sees a real change away from it,
  // which has to come within six seconds.
  AdvanceUntil([] { return AnimationOf("BirdHouse") == "idle"; });
  AdvanceUntil([] { return AnimationOf("BirdHouse") != "idle"; }, 6s);
}

TEST_F(FixturesTest, AMouseNibblesForAWhileAndAChimeCanBeStopped) {
  EnterWith({"Fixtures/MouseHole", "Fixtures/WindChime"});
  TapAndWait("MouseHole", 2);
  // Some 1.6 s after the first tap the mouse is still nibbling. One more second and it is hidden
  // and silent without another tap.
  EXPECT_TRUE(IsSounding("Mouse"));
  Advance(1s);
  EXPECT_FALSE(Find("Mouse")->IsActiveSelf());
  EXPECT_FALSE(IsSounding("Mouse"));

  Tap("WindChime");
  EXPECT_TRUE(IsSounding("WindChime"));
  Tap("WindChime");
  EXPECT_FALSE(IsSounding("WindChime"));
}

TEST_F(FixturesTest, APuddleSplashesOnlyUnderWhatLandsInIt) {
  EnterWith({"Fixtures/Puddle", "Toys/StarBlock"});
  // Lands 1.5 units below the puddle's centre, which is outside it.
  Drop("StarBlock", {0, -4.5});
  EXPECT_THAT(TakeSounds(), Not(Contains("Puddle_Splash")));
  Drop("StarBlock", {0.5, -3});
  EXPECT_THAT(TakeSounds(), Contains("Puddle_Splash"));
  // The splash appears where the block landed, half a unit to the side, not at the puddle's
  // centre.
  EXPECT_THAT(Find("Splash")->GetPosition(), IsNear({0.5, -3}, 0.1f));
}

TEST_F(FixturesTest, ResumingPlaysAScreenOnlyIfItIsOn) {
  EnterWith({"Fixtures/CartoonScreen"});
  // The screen is on when entered, so the first round resumes a running one. The tap at the end of
  // the round turns it off for the second, where resuming must not start the video, and the last
  // tap turns it on again.
  for (const bool isOn : {true, false}) {
    Pause();
    Resume();
    Step(3);
    EXPECT_EQ(Find<VideoPlayer>("CartoonScreen/Screen")->IsPlaying(), isOn);
    EXPECT_EQ(Find<SpriteRenderer>("CartoonScreen/Screen")->IsEnabled(), isOn);
    Tap("CartoonScreen/Screen");
  }
  Step(3);
  EXPECT_TRUE(Find<VideoPlayer>("CartoonScreen/Screen")->IsPlaying());
}

TEST_F(FixturesTest, TheSecretFlavoursStayUp) {
  EnterWith({"Fixtures/FlavourBoard"});
  Tap("FlavourBoard/Button");
  Revisit();
  EXPECT_TRUE(Find("Secret")->IsActiveSelf());
  EXPECT_FALSE(Find("Everyday")->IsActiveSelf());
  EXPECT_EQ(SpriteOf("FlavourBoard/Button"), "button_down");
}

TEST_F(FixturesTest, AVariantIsRestoredByNameAndOneThatIsGoneTakesItsItemAlong) {
  Enter();
  const auto variants = SpawnItem("Lakeside/Pebble", {0, kFloorY}).GetComponent<LevelSpriteVariantsHandler>();
  ASSERT_THAT(variants->GetSprites(), Not(IsEmpty()));
  variants->SetSprite(variants->GetSprites().front());
  // The name is kept because the component found after the revisit has to be looked up afresh.
  const std::string name = variants->GetName();
  Revisit();
  EXPECT_EQ(SpriteOf(name), "heart");

  const auto restored = Find<LevelSpriteVariantsHandler>(name);
  restored->SetPersistentData(PDUtils::AddData({}, LevelSpriteVariantsHandlerPD{"gone"}), {});
  Step();
  // The reference tests false once its item is destroyed, which has happened by the end of the
  // step above. An unknown sprite name therefore removes the whole item instead of leaving it
  // without a picture.
  EXPECT_FALSE(restored);
  EXPECT_THAT(TakeErrors(), Contains(::testing::HasSubstr("sprite is null!")));
}

TEST_F(FixturesTest, ABalloonKeepsTheTintOfItsStand) {
  EnterWith({"Party/BalloonStand"});
  TapAndWait("BalloonStand");
  // The tap must have made exactly one item, since the lookup after the revisit takes the first in
  // the list.
  ASSERT_EQ(LevelItem::LevelItemListIncludeInactive.size(), 1u);
  Revisit();
  const auto effects = LevelItem::LevelItemListIncludeInactive.at(0)->GetComponent<LevelEffectColorHandler>();
  // Rules out plain white, because a tint that was lost could otherwise still match an untouched
  // material in the next check.
  EXPECT_NE(effects->GetColor(), Color::White());
  EXPECT_EQ(effects->GetComponent<SpriteRenderer>()->GetMaterial()->GetColor("_VrelColor"), effects->GetColor());
}

TEST_F(FixturesTest, OnlyDirectChildrenAreStoodUpright) {
  Enter(R"({"name": "Rack", "components": {"LevelZeroChildrenRotationOnLoad": {}}, "children": [
    {"name": "Child", "rotation": 30, "children": [{"name": "Grandchild", "rotation": 20}]}]})");
  // The child drops from 30 to 0, while the grandchild keeps its own 20, so its rotation in the
  // world goes from 50 to 20.
  EXPECT_EQ(Find("Child")->GetLocalRotation(), 0);
  EXPECT_FLOAT_EQ(Find("Grandchild")->GetLocalRotation(), 20);
}

}  // namespace
}  // namespace game
