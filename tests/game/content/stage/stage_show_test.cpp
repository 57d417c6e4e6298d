/*
 * Runs a small stage show: ropes choose a scenery, the curtain closes, the scenery is swapped with
 * its performers, and the curtain opens again. A rope and a scenery belong together by having the
 * same _stageTriggerType. The tests pull ropes at chosen moments, because a pull means something
 * different with the curtain open, moving or closed, and with a rope at rest or in motion. The
 * choice is saved and must be there on the next visit. The last tests cover a spotlight that steps
 * through its colours and saves its place among them.
 */
#include "engine/render/sprite_renderer.h"
#include "game/content/stage/level_spotlight_light.h"
#include "game/content/stage/level_stage_curtain.h"
#include "game/content/stage/level_stage_theme.h"
#include "game/core/light/light_source.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/character_test.h"

namespace game {
namespace {

using ::testing::FloatNear;

// The hall's stage, cut down to two sceneries and their ropes.
constexpr std::string_view kStage = R"(
  {"name": "Stage", "from": "Furniture/Fixed", "position": [0, -3.2], "children": [
    {"name": "Deck", "from": "Level/Areas/Surface", "position": [0, 1.75], "shape": {"box": [13.6, 0.3]}},
    {"name": "Music", "position": [0, 1.75],
     "components": {"PDSceneObject": {}, "LevelStageTheme": {"_stageTriggerType": "Music", "_charactersOnlyDropArea": "Floor"}},
     "children": [{"name": "Floor", "shape": {"box": [13, 0.3]}, "components": {"LevelCharactersOnlyDropArea": {}, "PDSceneObject": {}}}]},
    {"name": "Pirates", "position": [0, 1.75], "active": false,
     "components": {"PDSceneObject": {}, "LevelStageTheme": {"_stageTriggerType": "Pirtes", "_charactersOnlyDropArea": "Floor"}},
     "children": [{"name": "Floor", "shape": {"box": [13, 0.3]}, "components": {"LevelCharactersOnlyDropArea": {}, "PDSceneObject": {}}}]},
    {"name": "Curtain", "position": [0, 1.75], "group": 50,
     "components": {"PDSceneObject": {}, "SkeletonRenderer": {"_rig": "StageCurtain", "_initialAnimation": "open_idle", "_loop": false},
                    "LevelStageCurtain": {"_skeletonAnimation": ".", "_opened": "Opened", "_closed": "Closed"}},
     "children": [{"name": "Closed", "shape": {"box": [14, 5.6], "offset": [0, 2.8]}, "active": false},
                  {"name": "Opened", "shape": {"box": [14, 0.6], "offset": [0, 5.45]}}]}]},
  {"name": "MusicRope", "from": "Stage/PullRope", "position": [8.7, 4.9], "sprite": "places/talent_show/rope/music",
   "components": {"LevelStageTrigger": {"_stageTriggerType": "Music"}}},
  {"name": "PiratesRope", "from": "Stage/PullRope", "position": [9.2, 4.9], "sprite": "places/talent_show/rope/pirates",
   "components": {"LevelStageTrigger": {"_stageTriggerType": "Pirtes"}}},
  {"name": "Lamp", "from": "Stage/Spotlight", "position": [-4, 3.4]})";

// The height at which both ropes are placed in kStage. A rope that is on hangs 1 lower, at 3.9.
constexpr float kRopeTop = 4.9f;

class StageShowTest : public testing_support::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    // kStage starts without a comma, so one is put before it to join it to the objects that
    // EnterWithKim adds.
    EnterWithKim(std::string(",") + std::string(kStage));
  }
  /// Kim on the music scenery, as if she had been dropped there.
  void PutKimOnStage() {
    // The parent comes first, because the drop area is then looked up from where she is. The
    // height is that of the floor: the stage at -3.2 plus the floor's 1.75 gives -1.45.
    Kim().GetObject().SetParent(Find("Stage/Music/Floor"));
    Kim().GetObject().SetPosition({1, -1.45f});
    Kim().AssignCurrentDropAreaifExists();
  }
  static LevelStageCurtain& Curtain() { return *Find<LevelStageCurtain>("Curtain"); }
  // Asks for the scenery's own active flag, which is what the swap changes.
  static bool Shows(std::string_view theme) { return Find(fmt::format("Stage/{}", theme))->IsActiveSelf(); }
  int Played(std::string_view sound) const { return static_cast<int>(std::ranges::count(GetSounds(), sound)); }
  static float RopeY(std::string_view rope) { return Find(rope)->GetLocalPosition().y; }
  // The step lets the tap take effect, so a test can check the very start of the change.
  void Pull(std::string_view rope) {
    Tap(rope);
    Step();
  }
};

TEST_F(StageShowTest, ARopeClosesTheCurtainChangesTheSceneryWithItsPerformersAndOpensAgain) {
  EXPECT_THAT(RopeY("MusicRope"), FloatNear(kRopeTop - 1, 0.001f)) << "a new stage starts with the music scenery";
  PutKimOnStage();
  Pull("PiratesRope");
  EXPECT_EQ(Played("Rope_Z2B4L1"), 1);
  // The curtain counts as not open as soon as it begins to close, one step after the tap, while
  // the old scenery is still in place.
  EXPECT_FALSE(Curtain().IsOpen());
  EXPECT_TRUE(Shows("Music")) << "nothing changes in sight of the crowd";

  // By now the curtain has closed and the swap is done. The second after it is for the opening,
  // about 1.9 seconds in all.
  Advance(0.9s);
  EXPECT_TRUE(Shows("Pirates"));
  EXPECT_FALSE(Shows("Music"));
  // Kim moves from the floor of the old scenery to the floor of the new one, and her drop area has
  // to follow, or she would still belong to a hidden floor.
  EXPECT_EQ(Kim().GetObject().GetParent(), Find("Stage/Pirates/Floor"));
  EXPECT_EQ(Kim().GetCurrentDropArea(), Find<LevelDropArea>("Stage/Pirates/Floor"));
  Advance(1s);
  EXPECT_TRUE(Curtain().IsOpen());
  EXPECT_THAT(RopeY("PiratesRope"), FloatNear(kRopeTop - 1, 0.001f));
  EXPECT_THAT(RopeY("MusicRope"), FloatNear(kRopeTop, 0.001f));
}

// One that stands in the old scenery without a floor of its own would be hidden with it.
TEST_F(StageShowTest, APerformerWithoutAFloorIsCarriedOntoTheNewSceneryToo) {
  // Her parent is the scenery itself and not its floor, so she has no drop area by which she could
  // be found.
  Kim().GetObject().SetParent(Find("Stage/Music"));
  ASSERT_FALSE(Kim().GetCurrentDropArea());
  Pull("PiratesRope");
  Advance(0.9s);
  EXPECT_EQ(Kim().GetObject().GetParent(), Find("Stage/Pirates/Floor"));
  // The old scenery is inactive now, and a child left in it would be inactive in the hierarchy
  // too.
  EXPECT_TRUE(Kim().GetObject().IsActiveInHierarchy());
}

TEST_F(StageShowTest, BehindAClosedCurtainTheSceneryChangesAtOnce) {
  // Closes the curtain by hand, with no theme chosen, so that the rope below finds it already
  // shut.
  Tap("Curtain/Opened");
  Advance(1s);
  ASSERT_FALSE(Curtain().IsOpen());
  Pull("PiratesRope");
  // Just one step after the pull: with nothing to hide from, there is no closing to wait for.
  EXPECT_TRUE(Shows("Pirates"));
  Advance(1s);
  EXPECT_TRUE(Curtain().IsOpen());
}

TEST_F(StageShowTest, TheLastThemeChosenWhileTheCurtainMovesIsTheOneShown) {
  Pull("PiratesRope");
  // Late enough for the ropes to have come to rest, so the second pull is taken, yet before the
  // first change has run its course.
  Advance(0.6s);
  Pull("MusicRope");
  Advance(3s);
  EXPECT_TRUE(Curtain().IsOpen());
  EXPECT_TRUE(Shows("Music"));
  EXPECT_FALSE(Shows("Pirates"));
}

TEST_F(StageShowTest, ARopeThatIsOnOrStillMovingTakesNoTap) {
  Pull("MusicRope");
  EXPECT_EQ(Played("Rope_Z2B4L1"), 1) << "the music rope is not on before any tap";
  Advance(0.6s);
  Pull("PiratesRope");
  // The ropes are still moving after 0.2 seconds, so the next pull is ignored: the count of rope
  // sounds stays at 2 and the pirates are shown in the end.
  Advance(0.2s);
  Pull("MusicRope");
  EXPECT_EQ(Played("Rope_Z2B4L1"), 2);
  Advance(3s);
  EXPECT_TRUE(Shows("Pirates"));
}

TEST_F(StageShowTest, TheChosenSceneryAndRopeAreThereOnTheNextVisit) {
  Pull("PiratesRope");
  Advance(3s);
  // The wait before this lets the change finish, so what is saved is a stage at rest.
  Revisit();
  EXPECT_TRUE(Shows("Pirates"));
  EXPECT_FALSE(Shows("Music"));
  EXPECT_EQ(Curtain().GetCurrentStageTriggerType(), StageThemeType::Pirtes);
  EXPECT_THAT(RopeY("PiratesRope"), FloatNear(kRopeTop - 1, 0.001f));
  EXPECT_THAT(RopeY("MusicRope"), FloatNear(kRopeTop, 0.001f));
  // The restored stage must still work: the music rope is up again and can be pulled.
  Pull("MusicRope");
  Advance(3s);
  EXPECT_TRUE(Shows("Music"));
}

// A visit that changes nothing still saves the scenery that the stage began with, and its performer stays in sight.
TEST_F(StageShowTest, AnUntouchedStageKeepsItsFirstSceneryOnTheNextVisit) {
  PutKimOnStage();
  Revisit();
  EXPECT_TRUE(Shows("Music"));
  EXPECT_FALSE(Shows("Pirates"));
  EXPECT_TRUE(Kim().GetObject().IsActiveInHierarchy());
}

TEST_F(StageShowTest, ASpotlightCyclesThroughItsColoursAndOff) {
  // These references belong to the present visit. After Revisit the lamp and its light are looked
  // up again.
  const auto& spotlight = *Find<LevelSpotlightLight>("Lamp");
  const auto& light = *Find<LightSource>("Lamp/Light");
  std::vector<int> counters;
  for (int tap = 0; tap < 5; ++tap) {
    Tap("Lamp");
    Step();
    counters.push_back(spotlight.GetColorsCounter());
    EXPECT_EQ(light.IsEnabled(), spotlight.IsOn());
  }
  // The lamp starts off, so the first tap gives colour 0. Four colours, 0 to 3, are followed by -1
  // for off, which makes four sounds of switching on and one of switching off.
  EXPECT_EQ(counters, (std::vector{0, 1, 2, 3, -1}));
  EXPECT_EQ(Played("Lamp On"), 4);
  EXPECT_EQ(Played("Lamp Off"), 1);
  EXPECT_EQ(Find<SpriteRenderer>("Lamp/Beam")->GetColor(), Color(0, 0, 0, 0));
  // The sixth tap begins the round again at colour 0, which is the number that the revisit has to
  // bring back.
  Tap("Lamp");
  Step();
  EXPECT_EQ(light.GetColor(), Find<SpriteRenderer>("Lamp/Beam")->GetColor());
  Revisit();
  EXPECT_EQ(Find<LevelSpotlightLight>("Lamp")->GetColorsCounter(), 0);
  EXPECT_TRUE(Find<LightSource>("Lamp/Light")->IsEnabled());
}

// A save from a lamp that had more colours leaves this one off, rather than out of its list.
TEST_F(StageShowTest, ASavedColourThatTheLampLacksLeavesItOff) {
  auto& spotlight = *Find<LevelSpotlightLight>("Lamp");
  // One value past each end: 4 follows the last colour, 3, and -3 lies below the -1 that means
  // off.
  for (const int saved : {4, -3}) {
    spotlight.SetPersistentData(PDUtils::AddData({}, LevelSpotlightPD{saved}), {});
    EXPECT_EQ(spotlight.GetColorsCounter(), LevelSpotlightLight::kOff);
    EXPECT_FALSE(spotlight.IsOn());
  }
  // The tap goes to colour 0, as from any lamp that is off, so nothing of the bad number is left
  // in the counter.
  Tap("Lamp");
  Step();
  EXPECT_EQ(spotlight.GetColorsCounter(), 0);
}

}  // namespace
}  // namespace game
