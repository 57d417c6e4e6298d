/*
 * Stands a guest on places that offer entries, plays those entries, and checks both the guest's
 * animation and what happens around it, such as coins, a hint bubble, a ridden board or lights.
 * StandGuestOn has to come first in each test: it opens the scene, creates the character that
 * Guest() finds by name, and returns the handler that Act then plays from. A parameterized test
 * covers what the places have in common, with one row for each, and the other tests cover what is
 * special to one of them. FinishActingGuest waits for an entry to end by itself.
 */
#include "animation_test.h"
#include "engine/skeleton/skeleton.h"
#include "game/animations/handlers/level_ca_audience_drop_area_handler.h"
#include "game/animations/hints/level_hint_bubble.h"
#include "game/animations/menu/level_contextual_animation_item.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/level_character_utils.h"

using namespace game;

/// The places that offer entries, each in the scene where a child finds it, with a guest who is put there.
class OutdoorPlacesTest : public testing_support::AnimationTest {
 protected:
  /// Who lives in none of these places, nor visits them.
  static constexpr int kGuest = 100060;

  /// Opens the scene and stands the guest on the area. Gives the area's handler, which the guest's menu shows.
  LevelCAHandlerBase& StandGuestOn(std::string_view scene, std::string_view area) {
    GoTo(scene);
    Play(fmt::format("show {}", area));
    // The guest appears two units to the left of the area and is then dropped on it, so it arrives
    // there as a carried character does. The name matters, because Guest() and the drop below look
    // it up.
    LevelUtils::SpawnCharacter(kGuest, {Find(area)->GetPosition().x - 2, kFloorY})->GetObject().SetName("Guest");
    Settle();
    Drop("Guest", Find(area)->GetPosition());
    // Until a seat's guest has settled into it.
    Advance(1s);
    // If the guest missed the area, the last handler below would not be the area's.
    EXPECT_EQ(Guest().GetObject().GetParent(), Find(area));
    return *Guest().GetRelevantHandlers().back();
  }
  static LevelCharacter& Guest() { return *Find<LevelCharacter>("Guest"); }
  static std::string Playing() { return Guest().GetMySkeletonAnimation().GetCurrent(0)->GetName(); }
  void FinishActingGuest() {
    // Any other play type ends the wait, so an entry that passes into an alternate idle counts as
    // finished too.
    AdvanceUntil([] { return Guest().CurrentCAPlayType != CAPlayType::PlayingNormalAnimation; });
  }
  void Act(LevelCAHandlerBase& handler, int index) {
    const auto entry = handler.GetAnimations().at(index);
    // Set before playing, because the entry is started here without the thumb that stands for it.
    entry->index = index;
    Guest().PlayContextualAnimation(handler, entry);
  }
  static int CountThumbs() {
    return Count(Find("Panel/Thumbs")->GetComponentsInChildren<LevelContextualAnimationItem>());
  }
};

struct PlaceCase {
  std::string_view scene;
  std::string_view area;
  std::string_view folder;
  int entries;
};

// Adds the parameter to the fixture, so that each row of kPlaces runs as a test of its own with a
// fresh guest.
class EveryOutdoorPlaceEntryTest : public OutdoorPlacesTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(EveryOutdoorPlaceEntryTest, PlaysEachEntryFromTheMenu) {
  const PlaceCase& place = GetParam();
  LevelCAHandlerBase& handler = StandGuestOn(place.scene, place.area);
  EXPECT_EQ(handler.GetFolderName(), place.folder);
  Tap(Guest().GetObject());
  Advance(1.5s);
  EXPECT_EQ(CountThumbs(), place.entries);

  const LevelCAConfigs entries = handler.GetAnimations();
  // The loop indexes the entries up to the count of the row, so the two must agree before it
  // starts.
  ASSERT_EQ(Count(entries), place.entries);
  for (int index = 0; index < place.entries; ++index) {
    const std::string name = LevelCAConfig::CreateAnimationName(handler, *entries[index]);
    EXPECT_TRUE(LevelCAConfig::GetAnimationThumb(handler, *entries[index])) << name;
    EXPECT_TRUE(Guest().GetMySkeletonAnimation().FindAnimation(name)) << name;
    Act(handler, index);
    EXPECT_EQ(Playing(), name);
    // A fixed wait and not a wait for the end, so the next entry may have to take over from this
    // one.
    Advance(2.5s);
    EXPECT_EQ(Guest().GetObject().GetParent(), Find(place.area)) << name << " keeps the guest where it stands";
  }
}

// The number of entries is written out here, so adding or removing an entry of one of these
// handlers means changing its row as well.
constexpr PlaceCase kPlaces[] = {
    {"Level_Lake_Z2B2L1", "Skateboard/Deck", "Skateboard", 3},
    {"Level_Lake_Z2B2L1", "SwimRing/Seat", "Float_Ring", 2},
    {"Level_GirlsLivingRoom_Z1B1L1", "DanceCarpet/Floor", "Dance_Carpet", 1},
    {"Level_GirlsLivingRoom_Z1B1L1", "Puddle/Wet", "Water_Puddle", 5},
    {"Level_Shoeshop_L6", "StepLadder/Step", "Ladder", 4},
    {"Level_TalentShow_Z2B4L1", "AudienceSpot/Spot", "Audience", 3},
};

// The folder names the test, so it must be unique among the rows and hold only letters, digits and
// underscores, as the test framework demands of such names.
INSTANTIATE_TEST_SUITE_P(OutdoorPlaces, EveryOutdoorPlaceEntryTest, testing::ValuesIn(kPlaces),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.folder); });

TEST_F(OutdoorPlacesTest, ADonatedCoinHopsIntoTheHatOnTheStage) {
  LevelCAHandlerBase& spot = StandGuestOn("Level_TalentShow_Z2B4L1", "AudienceSpot/Spot");
  Act(spot, 2);
  // Starting the entry does not yet put a coin in the hat; it arrives later in the animation.
  EXPECT_EQ(Find("TipHat/Inside")->GetChildCount(), 0);
  AdvanceUntil([] { return Find("TipHat/Inside")->GetChildCount() == 1; }, 3s);
  Settle();
  const Ref<SceneObject> coin = Find("TipHat/Inside")->GetChild(0);
  ASSERT_TRUE(coin);
  // Only the first four letters count, since the name may go on after them.
  EXPECT_EQ(coin->GetName().substr(0, 4), "Coin");
  EXPECT_FALSE(Guest().GetInteractionHandler().TryGetHandItem(CharacterHandType::LeftHand)) << "the coin left the hand";

  Act(spot, 0);
  Advance(2s);
  EXPECT_EQ(Find("TipHat/Inside")->GetChildCount(), 1) << "only the donation gives";
}

TEST_F(OutdoorPlacesTest, WithTwentyCoinsInTheHatTheNextDonationTakesTheOldestOnesPlace) {
  LevelCAHandlerBase& spot = StandGuestOn("Level_TalentShow_Z2B4L1", "AudienceSpot/Spot");
  const LevelSpawner& spawner = *Find<LevelSpawner>("AudienceSpot");
  // Waits for the entry to end and then for the coin to land, so donations never overlap and the
  // coins keep the order in which they were given.
  const auto donate = [&] {
    Act(spot, 2);
    FinishActingGuest();
    Advance(0.5s);
  };
  donate();
  ASSERT_EQ(Count(spawner.GetInstances()), 1);
  // The reference is kept to see the coin disappear: it tests true while the coin exists and false
  // once it is destroyed. With a single instance, the front one is surely the first donation.
  const Ref<LevelSpawn> oldest = spawner.GetInstances().front();
  // Counts from 2 because one coin is in the hat already, so the loop ends with exactly kMostCoins
  // and nothing has been replaced yet.
  for (int coin = 2; coin <= LevelCAAudienceDropAreaHandler::kMostCoins; ++coin) donate();
  EXPECT_EQ(Find("TipHat/Inside")->GetChildCount(), LevelCAAudienceDropAreaHandler::kMostCoins);
  EXPECT_TRUE(oldest);

  // One more than fits. The first coin goes and both counts stay at kMostCoins, so the new coin
  // has taken a place and not added one.
  donate();
  EXPECT_FALSE(oldest) << "the oldest coin made room";
  EXPECT_EQ(Count(spawner.GetInstances()), LevelCAAudienceDropAreaHandler::kMostCoins);
  EXPECT_EQ(Find("TipHat/Inside")->GetChildCount(), LevelCAAudienceDropAreaHandler::kMostCoins);
}

TEST_F(OutdoorPlacesTest, OnlyThinkingAboutTheMopShowsTheBubbleForThreeSeconds) {
  LevelCAHandlerBase& puddle = StandGuestOn("Level_GirlsLivingRoom_Z1B1L1", "Puddle/Wet");
  const auto bubbleShown = [] {
    const Ref<LevelHintBubble> bubble = Guest().GetHintBubble();
    // A guest without a bubble and one whose bubble is hidden both count as not showing it.
    return bubble && bubble->GetObject().IsActiveInHierarchy();
  };
  Act(puddle, 0);
  Advance(1s);
  EXPECT_FALSE(bubbleShown());

  Act(puddle, 3);
  Advance(0.5s);
  EXPECT_TRUE(bubbleShown());
  // The checks fall at 0.5, 2.7 and 3.3 s after the start, which puts the end of the bubble on
  // either side of three seconds.
  Advance(2.2s);
  EXPECT_TRUE(bubbleShown());
  Advance(0.6s);
  EXPECT_FALSE(bubbleShown());
}

TEST_F(OutdoorPlacesTest, AMoppedPuddleLetsItsGuestStepOff) {
  StandGuestOn("Level_GirlsLivingRoom_Z1B1L1", "Puddle/Wet");
  // Held from before the mopping, so that it can tell afterwards that the puddle is gone.
  const Ref<SceneObject> puddle = Find("Puddle");
  Carry("Mop", puddle->GetPosition());
  Advance(2s);
  // The mop is still held from the first carry, and goes on to the bucket without being let go in
  // between.
  CarryOn("Mop", Find("Bucket/Inside")->GetPosition());
  Release(0);
  Settle();
  EXPECT_FALSE(puddle);
  // The guest was a child of the puddle's area, so it would be destroyed along with the puddle if
  // it were not moved out first.
  EXPECT_TRUE(Find("Guest")) << "the guest is not dried up with the puddle";
  EXPECT_FALSE(Guest().IsMoving());
  EXPECT_EQ(Find("Mop")->GetParent(), Find("Bucket/Inside")) << "the mop goes back into its bucket";
}

TEST_F(OutdoorPlacesTest, ASkaterRidesTheBoardForATrickAndStandsItBackAfterwards) {
  LevelCAHandlerBase& deck = StandGuestOn("Level_Lake_Z2B2L1", "Skateboard/Deck");
  EXPECT_EQ(Playing(), "CA/Skateboard/Skateboard_Idle");
  Act(deck, 2);
  Advance(0.3s);
  // There are two boards, the one that rests on the ground and the one that is ridden, and only
  // one of them may be seen at a time. The checks after the trick expect the reverse.
  EXPECT_TRUE(Find("Ridden")->IsActiveInHierarchy());
  EXPECT_FALSE(Find("Skateboard/Board")->IsActiveInHierarchy());
  EXPECT_NE(Find("Ridden")->GetParent(), Find("Skateboard")) << "it follows the feet";
  FinishActingGuest();
  EXPECT_FALSE(Find("Ridden")->IsActiveInHierarchy());
  EXPECT_TRUE(Find("Skateboard/Board")->IsActiveInHierarchy());
  EXPECT_EQ(Playing(), "CA/Skateboard/Skateboard_Idle") << "back on the board between tricks";
}

TEST_F(OutdoorPlacesTest, ALadderWobbleEndsHoldingOnToTheLadder) {
  LevelCAHandlerBase& step = StandGuestOn("Level_Shoeshop_L6", "StepLadder/Step");
  Act(step, 0);
  EXPECT_EQ(Playing(), "CA/Ladder/Almost_Falling");
  FinishActingGuest();
  // The wobble does not lead back to the ordinary idle but to the ladder's own, which keeps
  // playing until something else happens.
  EXPECT_EQ(Guest().CurrentCAPlayType, CAPlayType::PlayingAlternateIdle);
  EXPECT_EQ(Playing(), "CA/Ladder/Idle");
  Advance(3s);
  EXPECT_EQ(Playing(), "CA/Ladder/Idle") << "it loops";
}

TEST_F(OutdoorPlacesTest, TheCarpetsLightsPlayOnlyWhileItsDanceDoes) {
  LevelCAHandlerBase& carpet = StandGuestOn("Level_GirlsLivingRoom_Z1B1L1", "DanceCarpet/Floor");
  Act(carpet, 0);
  Advance(0.5s);
  EXPECT_TRUE(Find("DanceCarpet/GlitterBall")->IsActiveInHierarchy());
  // The guest is still held when the lights are checked, so taking it off the carpet is enough to
  // end them. Letting go comes afterwards and only finishes the gesture.
  Carry("Guest", Find("DanceCarpet")->GetPosition() + Vector2(3, 1));
  Advance(0.5s);
  EXPECT_FALSE(Find("DanceCarpet/GlitterBall")->IsActiveInHierarchy());
  Release(0);
  Settle();
}

TEST_F(OutdoorPlacesTest, TheBoardIsThrownASecondIntoADismountButNotForAJump) {
  LevelCAHandlerBase& deck = StandGuestOn("Level_Lake_Z2B2L1", "Skateboard/Deck");
  LevelItem& board = *Item("Skateboard");
  // Stops at the first frame in which the board moves. The frames it steps are used up, so calls
  // made one after the other continue the same entry.
  const auto thrownWithin = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      if (board.IsMoving()) return true;
    }
    return false;
  };
  Act(deck, 2);
  // The jump gets 120 frames, far more than the dismount needs below, so a throw that came late
  // would be noticed too.
  EXPECT_FALSE(thrownWithin(120));
  FinishActingGuest();

  Act(deck, 0);
  // The two calls add up: no throw up to frame 54, then one by frame 54 + 12 = 66.
  EXPECT_FALSE(thrownWithin(54));
  EXPECT_TRUE(thrownWithin(12));
}
