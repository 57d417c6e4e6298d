/*
 * Drives the barbershop's hair machine with taps, drops and simulated time, then reads the result
 * from the tablet, the hood's animation and the character's skins. The usual path is to seat a
 * character, pick a style with the arrows, press the go button and let the clock run until the
 * style reaches the character. The fixture's helpers look objects up by scene path on every call,
 * so no reference has to outlive Revisit. The last test leaves the machine aside and plays the
 * hand tools' animations against the avatar's rig.
 */
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/animations/ca_target.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/category_type.h"
#include "game/content/barbershop/level_barbershop_machine.h"
#include "game/content/barbershop/level_barbershop_machine_tablet.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "support/level_test.h"

namespace game {
namespace {

class BarbershopTest : public testing_support::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GoTo("Level_MiniBarbershop_Z1B5L1");
  }
  static LevelCharacter& Barber() { return *Find<LevelCharacter>("Barber"); }
  static LevelBarbershopMachine& Machine() { return *Find<LevelBarbershopMachine>("HairMachine"); }
  static LevelBarbershopMachineTablet& Tablet() { return *Find<LevelBarbershopMachineTablet>("HairMachine/Tablet"); }
  static std::optional<std::string> FrontHair(const AvatarSpineSkinsManager& avatar) {
    return avatar.TryGetSkinName(CategoryType::Hair_Front);
  }
  static std::optional<std::string> FrontHair(const LevelCharacter& character) {
    return FrontHair(character.GetMyAvatarSpineSkinsManager());
  }
  void SeatBarber() { Seat("Barber"); }
  // The wait ends as soon as anyone is in the chair, so the chair has to be empty before the call;
  // the last check then tells who sat down. A failed ASSERT here returns from this helper only,
  // and the calling test runs on.
  void Seat(std::string_view path) {
    Drop(path, Find("HairMachine/Seat")->GetPosition());
    AdvanceUntil([] { return bool(Machine().GetCurrentCharacter()); }, 3s);
    ASSERT_EQ(Machine().GetCurrentCharacter().Get(), Find<LevelCharacter>(path).Get());
  }
  static std::string HoodAnimation() { return Find<SkeletonRenderer>("HairMachine/Hood")->GetCurrent(0)->GetName(); }
};

TEST_F(BarbershopTest, TheStyleOnTheTabletIsGivenToTheOneInTheChairAndKeptAfterARelaunch) {
  Tap("HairMachine/GoButton");  // an empty chair does nothing
  EXPECT_FALSE(Machine().IsInProgress);
  SeatBarber();
  Tap("HairMachine/RightButton");
  EXPECT_EQ(Tablet().HairIndex, 1);
  // The preview changes with the arrow alone, before the machine has run.
  EXPECT_EQ(FrontHair(Tablet().GetPreview()), "Hair_Front/1_Color");
  Tap("HairMachine/GoButton");
  EXPECT_TRUE(Machine().IsInProgress);
  Tap("HairMachine/LeftButton");  // ignored while the hood works
  EXPECT_EQ(Tablet().HairIndex, 1);
  Advance(3s);
  EXPECT_FALSE(Machine().IsInProgress);
  EXPECT_EQ(FrontHair(Barber()), "Hair_Front/1_Color");
  EXPECT_FALSE(Barber().GetMyAvatarSpineSkinsManager().IsCategoryTypeActive(CategoryType::Hair_Back))
      << "a style without back hair takes the old back hair away";

  // Both the hair on the character and the index on the tablet have to come back, and they are
  // read from different objects.
  Revisit();
  EXPECT_EQ(FrontHair(Barber()), "Hair_Front/1_Color");
  EXPECT_EQ(Tablet().HairIndex, 1);
}

TEST_F(BarbershopTest, LiftingTheCharacterOffWithinTheFirstSecondKeepsItsHair) {
  const auto before = FrontHair(Barber());
  SeatBarber();
  Tap("HairMachine/RightButton");
  Tap("HairMachine/GoButton");
  Advance(0.5s);
  Drop("Barber", {2.4f, kFloorY});
  // Runs well past the end of a normal run, so a style given late would still be caught.
  Advance(3s);
  EXPECT_EQ(FrontHair(Barber()), before);
}

TEST_F(BarbershopTest, TheHoodWorksForAGrownUpOrForAChild) {
  SeatBarber();  // a big one
  Tap("HairMachine/GoButton");
  EXPECT_EQ(HoodAnimation(), "working");
  Advance(3s);
  // Frees the chair; otherwise the wait in Seat would end at once with the barber still in it.
  Drop("Barber", {2.4f, kFloorY});
  LevelUtils::SpawnCharacter(100010, {0, kFloorY})->GetObject().SetName("Child");  // a small one
  Seat("Child");
  Tap("HairMachine/GoButton");
  EXPECT_EQ(HoodAnimation(), "working_child");
}

TEST_F(BarbershopTest, ASavedStyleBeyondTheListIsTheLastOne) {
  // Written directly because the arrows can't leave the list. With 10 styles, 13 is saved and 9
  // comes back, where wrapping round would have given 3.
  Tablet().HairIndex = Machine().GetHairsCout() + 3;
  Revisit();
  EXPECT_EQ(Tablet().HairIndex, Machine().GetHairsCout() - 1);
}

TEST_F(BarbershopTest, TheArrowsWrapAroundTheStyles) {
  const int count = Machine().GetHairsCout();
  // With only two styles, count - 1 would be 1, and a step to the left would look the same as one
  // to the right.
  ASSERT_GT(count, 2);
  Tap("HairMachine/LeftButton");
  EXPECT_EQ(Tablet().HairIndex, count - 1);
  Tap("HairMachine/RightButton");
  EXPECT_EQ(Tablet().HairIndex, 0);
}

TEST_F(BarbershopTest, AStyleThatTheListLacksIsLoggedAndTheMachineStaysIdle) {
  SeatBarber();
  const auto before = FrontHair(Barber());
  // The count is one past the last valid index, the smallest value that is out of range.
  Tablet().HairIndex = Machine().GetHairsCout();
  Tap("HairMachine/GoButton");
  ExpectError("Index out of range");
  EXPECT_FALSE(Machine().IsInProgress);
  Advance(3s);
  EXPECT_EQ(FrontHair(Barber()), before);
}

// Every entry of the barbershop's tools plays in the barbershop, with its animation and its thumb.
TEST_F(BarbershopTest, EveryEntryOfTheToolsPlaysWithItsAnimationAndThumb) {
  const Shared<Rig> rig = Resources::Load<Rig>("Avatar");
  int played = 0;
  for (const char* tool : {"Scissors", "Clipper", "WaterSpray", "ColorSpray", "Perfume", "HairDryer"}) {
    LevelItem& item = *Item(tool);
    Barber().GetInteractionHandler().PutInHand(item, CharacterHandType::RightHand);
    Advance(0.3s);
    // The handler of the tool in hand is expected last in the list; the ASSERT confirms it before
    // its animations are walked.
    LevelCAHandlerBase& handler = *Barber().GetRelevantHandlers().back();
    ASSERT_EQ(&handler.GetObject(), &item.GetObject()) << tool;
    for (int index = 0; index < static_cast<int>(handler.GetAnimations().size()); ++index) {
      const auto entry = handler.GetAnimations().at(index);
      // Set first, because the name, the thumb and the playback below all work from this entry.
      entry->index = index;
      const std::string name = LevelCAConfig::CreateAnimationName(handler, *entry);
      EXPECT_TRUE(rig->FindAnimation(name)) << name;
      EXPECT_TRUE(LevelCAConfig::GetAnimationThumb(handler, *entry)) << name;
      Barber().PlayContextualAnimation(handler, entry);
      Advance(0.1s);
      EXPECT_EQ(Barber().GetMySkeletonAnimation().GetCurrent(0)->GetName(), name);
      // Lets the animation finish, so that the next one doesn't start on top of it.
      AdvanceUntil([] { return Barber().CurrentCAPlayType != CAPlayType::PlayingNormalAnimation; });
      ++played;
    }
    // Takes the tool out of the hand before the next goes in. The spots run from -4 to 3: after 10
    // animations, 10 % 8 - 4 puts it at -2.
    Drop(tool, {static_cast<float>(played % 8) - 4, kFloorY});
  }
  // The sum is 16. A tool with an empty list would pass the loop unchecked, and only this total
  // would show it.
  EXPECT_EQ(played, 6 + 4 + 1 + 2 + 1 + 2);
}

}  // namespace
}  // namespace game
