/*
 * Plays the entries of the cat, the dog and the diving board in their own scenes, and follows what
 * they set off: sounds, a falling furball and a flight into the lake. Entries are mostly started
 * by PlayContextualAnimation on the last relevant handler instead of by a tap on a thumb, so
 * PlayEach can run through a whole menu with a callback that lets time pass. The diver's tests
 * then follow the animation names from one phase to the next, and check position and drop area at
 * each.
 */
#include "animation_test.h"
#include "engine/skeleton/skeleton.h"
#include "game/animations/handlers/level_ca_animal_handlers.h"
#include "game/animations/menu/level_contextual_animation_item.h"
#include "game/behaviours/animals/pets.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/water/level_water_area.h"

using namespace game;

class OutdoorHandlersTest : public testing_support::AnimationTest {
 protected:
  /// The body's animation of a character or a pet.
  static std::string PlayingOn(std::string_view path) {
    const Ref<Skeleton> skeleton = Find(path)->GetComponentInChildren<Skeleton>();
    // Track 0 carries the body's animation, which is the one these tests compare.
    return skeleton->GetCurrent(0)->GetName();
  }

  /// Plays every entry of the handler that the target's menu shows, checks its animation and thumb, and gives the
  /// names.
  static std::vector<std::string> PlayEach(ICATarget& target, const std::function<void()>& between) {
    LevelCAHandlerBase& handler = *target.GetRelevantHandlers().back();
    std::vector<std::string> played;
    const LevelCAConfigs entries = handler.GetAnimations();
    for (int index = 0; index < Count(entries); ++index) {
      // The entry is started directly and not through a thumb, so its place in the list is filled
      // in here before it plays.
      entries[index]->index = index;
      EXPECT_TRUE(LevelCAConfig::GetAnimationThumb(handler, *entries[index])) << entries[index]->name;
      target.PlayContextualAnimation(handler, entries[index]);
      played.push_back(LevelCAConfig::CreateAnimationName(handler, *entries[index]));
      // The callback has to advance the time itself; otherwise the next entry would start in the
      // same frame and nothing that comes later in this one would happen.
      between();
    }
    return played;
  }

  static std::vector<Ref<LevelItem>> Furballs() {
    std::vector<Ref<LevelItem>> furballs;
    for (const Ref<LevelItem>& item : Scenes::FindAll<LevelItem>()) {
      // Compares only the start of the name, so that copies whose name has something added are
      // found too.
      if (item->GetObject().GetName().starts_with("Furball")) furballs.push_back(item);
    }
    return furballs;
  }
  static int CountThumbs() {
    return Count(Find("Panel/Thumbs")->GetComponentsInChildren<LevelContextualAnimationItem>());
  }
};

TEST_F(OutdoorHandlersTest, ThePetsDoTheirTricksFromTheMenu) {
  GoTo("Level_GirlsLivingRoom_Z1B1L1");
  LevelCat& cat = *Find<LevelCat>("Cat");
  LevelDog& dog = *Find<LevelDog>("Dog");
  // Each handler is asked about the other pet, so that the cat's tricks are never offered to the
  // dog or the other way round.
  EXPECT_FALSE(Find<LevelCACatHandler>("Cat")->IsValidForTarget(dog));
  EXPECT_FALSE(Find<LevelCADogHandler>("Dog")->IsValidForTarget(cat));

  Tap("Cat");
  Advance(1.5s);
  EXPECT_EQ(CountThumbs(), 4);
  const auto tricks = PlayEach(cat, [this] {
    EXPECT_TRUE(Find<Skeleton>("Cat/Figure")->FindAnimation(PlayingOn("Cat")));
    Advance(4s);
  });
  EXPECT_THAT(tricks,
              testing::ElementsAre("Scratching_Floor", "Playing_With_Ball", "Puking_Furball", "Rubbing_On_Item"));

  Play("show Dog");
  Tap("Dog");
  Advance(1.5s);
  EXPECT_EQ(CountThumbs(), 5);
  // Empties the record of sounds, so that the count below starts with the dog's tricks and leaves
  // out what the cat caused.
  TakeSounds();
  PlayEach(dog, [this] { Advance(4s); });
  EXPECT_EQ(std::ranges::count(TakeSounds(), "Happy bark"), 2) << "once for each bark of its trick";
}

TEST_F(OutdoorHandlersTest, TheCatsFurballFallsToTheFloorBelowItsMouth) {
  GoTo("Level_GirlsLivingRoom_Z1B1L1");
  LevelCat& cat = *Find<LevelCat>("Cat");
  // Taken before the entry starts, because the mouth moves with the animation and the furball is
  // compared with where it was at rest.
  const Vector2 mouth = cat.GetMouthTransform().GetPosition();
  LevelCAHandlerBase& handler = *Find<LevelCACatHandler>("Cat");
  // Entry 2 is "Puking_Furball", by the order that the test above checks.
  cat.PlayContextualAnimation(handler, handler.GetAnimations().at(2));
  Advance(3s);
  Settle();
  // Checked before the loop, which would pass without a single check if there were no furball.
  ASSERT_EQ(Furballs().size(), 1u);
  for (const Ref<LevelItem>& item : Furballs()) {
    EXPECT_NEAR(item->GetObject().GetPosition().x, mouth.x, 0.3f);
    EXPECT_LT(item->GetObject().GetPosition().y, mouth.y - 0.3f);
    EXPECT_FALSE(item->IsMoving());
  }
}

TEST_F(OutdoorHandlersTest, ADiverFliesFromTheBoardIntoTheLake) {
  GoTo("Level_Lake_Z2B2L1");
  LevelCharacter& zuri = *Find<LevelCharacter>("Zuri");
  Drop("Zuri", Find("DivingBoard/End")->GetPosition());
  // The springboard's handler is offered only through the place where Zuri stands, so everything
  // below depends on her having landed on the board's end.
  ASSERT_EQ(zuri.GetObject().GetParent(), Find("DivingBoard/End"));
  LevelCAHandlerBase& board = *zuri.GetRelevantHandlers().back();
  EXPECT_EQ(board.GetFolderName(), "Springboard");
  for (const auto& entry : board.GetAnimations()) EXPECT_TRUE(LevelCAConfig::GetAnimationThumb(board, *entry));

  // Entries count from 0 and the animations from 1, so entry 1 plays "Jump_To_Water_2".
  board.GetAnimations().at(1)->index = 1;
  zuri.PlayContextualAnimation(board, board.GetAnimations().at(1));
  EXPECT_EQ(PlayingOn("Zuri"), "CA/Springboard/Jump_To_Water_2_Start");
  EXPECT_TRUE(zuri.IsMoving());
  // The jump runs through Start, Loop and End. Its height is measured from the first frame of
  // Loop, where the flight begins, so the run-up does not count.
  AdvanceUntil([] { return PlayingOn("Zuri") == "CA/Springboard/Jump_To_Water_2_Loop"; });
  const float takeOffY = zuri.GetObject().GetPosition().y;
  Advance(0.7s);
  EXPECT_GT(zuri.GetObject().GetPosition().y, takeOffY + 2) << "at the top of its arc";
  AdvanceUntil([] { return PlayingOn("Zuri") == "CA/Springboard/Jump_To_Water_2_End"; });
  // The dive reaches the splashdown point before the water takes her: at the start of End she is
  // not in the water area yet, 0.45 s later she is within 0.1 of the point, and the area may
  // follow up to a second after that.
  EXPECT_FALSE(zuri.GetCurrentDropArea().Is<LevelWaterArea>());
  Advance(0.45s);
  EXPECT_THAT(zuri.GetObject().GetPosition(), IsNear(Find("DivingBoard/Splashdown")->GetPosition(), 0.1f));
  EXPECT_TRUE(AdvanceUntil([&] { return zuri.GetCurrentDropArea().Is<LevelWaterArea>(); }, 1s));
  EXPECT_EQ(Find("DivingBoard/End")->GetChildCount(), 0);
}

TEST_F(OutdoorHandlersTest, ARunUpThatIsCutShortStartsNoFlight) {
  GoTo("Level_Lake_Z2B2L1");
  LevelCharacter& zuri = *Find<LevelCharacter>("Zuri");
  Drop("Zuri", Find("DivingBoard/End")->GetPosition());
  LevelCAHandlerBase& board = *zuri.GetRelevantHandlers().back();
  zuri.PlayContextualAnimation(board, board.GetAnimations().at(0));
  // Short enough to stop her during the run-up, before the flight has begun.
  Advance(0.2s);
  zuri.ReturnToIdleAnimation();
  Advance(3s);
  // After 3 s a flight might already be over, so the missing loop alone would prove little. The
  // drop area shows that she did not end up in the lake either.
  EXPECT_NE(PlayingOn("Zuri"), "CA/Springboard/Jump_To_Water_1_Loop");
  EXPECT_FALSE(zuri.GetCurrentDropArea().Is<LevelWaterArea>());
}
