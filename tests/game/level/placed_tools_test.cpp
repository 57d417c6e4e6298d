/*
 * Picks up tools and treasures in their scenes and checks what they do in the hand, when put down
 * and when given to a character. Carry() keeps an item held, so that its effects can be read in
 * mid-air; PutDown() then ends that same hold, while GiveTo() makes the whole move in one go.
 * Playing() reads a character's animation to tell whether the tool is in use.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sorting_group.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/camera/game_camera.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Tools and treasures in the places where a child finds them.
class PlacedToolsTest : public testing_support::LevelTest {
 protected:
  // Needs a character that exists and has an animation running on track 0, since neither is
  // checked before use.
  static std::string Playing(std::string_view character) {
    return Find<LevelCharacter>(character)->GetMySkeletonAnimation().GetCurrent(0)->GetName();
  }
  /// Carries it on from where it is held, and lets it go there.
  void PutDown(std::string_view item, Vector2 at) {
    // The item must already be held through Carry(). Settling after the release lets it come to
    // rest before a test reads its state.
    CarryOn(item, at);
    Release();
    Settle();
  }
  /// Lets it go over the character's middle.
  void GiveTo(std::string_view item, std::string_view character) {
    Drop(item, Find(character)->GetPosition() + Vector2(0, 1.2f));
  }
};

TEST_F(PlacedToolsTest, TheSuitesClocheCoversTheTreatOnItsSalverAndIsDrawnWholeWhenLifted) {
  GoTo("Level_LuxuryRoom_Z1B3L2");
  const Ref<LevelItem> cloche = Item("Salver/Lid/Cloche");
  ASSERT_TRUE(cloche);
  EXPECT_TRUE(Find("Salver/Dish/Croissant"));
  const Vector2 onSalver = cloche->GetObject().GetPosition();
  // At rest the cloche may have no sorting group or a disabled one. Lifting it must leave it with
  // an enabled one, so after Carry() a missing group ends the test.
  EXPECT_TRUE(!cloche->GetSortingGroup() || !cloche->GetSortingGroup()->IsEnabled());

  Carry("Cloche", onSalver + Vector2(1, 1.5f));
  ASSERT_TRUE(cloche->GetSortingGroup());
  EXPECT_TRUE(cloche->GetSortingGroup()->IsEnabled());
  PutDown("Cloche", onSalver + Vector2(0, 0.3f));
  EXPECT_TRUE(cloche->GetObject().IsChildOf(*Find("Salver/Lid")));
  EXPECT_FALSE(cloche->GetSortingGroup()->IsEnabled());
}

TEST_F(PlacedToolsTest, TheRubyOnTheSuitesTableGlittersOnlyWhileItIsCarried) {
  GoTo("Level_LuxuryRoom_Z1B3L2");
  const auto glitter = Find<ParticleSystem>("Ruby/Glitter");
  EXPECT_FALSE(glitter->IsEmissionEnabled());
  Carry("Ruby", {2, -1});
  EXPECT_TRUE(glitter->IsEmissionEnabled());
  PutDown("Ruby", {2, -4.5f});
  EXPECT_FALSE(glitter->IsEmissionEnabled());
}

TEST_F(PlacedToolsTest, TheBarbersDryerBlowsWhileCarriedAndTheBarberDriesHerHairWithIt) {
  GoTo("Level_MiniBarbershop_Z1B5L1");
  const auto sound = Find<GameSoundPlayer>("BarberDryer");
  const auto air = Find<ParticleSystem>("BarberDryer/WarmAir");
  Carry("BarberDryer", {11, -2});
  Advance(0.3s);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_TRUE(air->IsEmissionEnabled());

  // Letting go over the barber ends the carrying and starts her own use of the dryer, so the sound
  // and the air stop while her animation runs.
  PutDown("BarberDryer", Find("Barber")->GetPosition() + Vector2(0, 1.2f));
  EXPECT_FALSE(sound->IsPlaying());
  EXPECT_FALSE(air->IsEmissionEnabled());
  EXPECT_EQ(Playing("Barber"), "Using_Hair_Fan_Loop");
}

TEST_F(PlacedToolsTest, TheLivingRoomsBroomIsSweptWithByWhoeverItIsGivenTo) {
  GoTo("Level_GirlsLivingRoom_Z1B1L1");
  GiveTo("Broom", "Rosa");
  EXPECT_EQ(Playing("Rosa"), "CA/Floor_Mop/Swiping_With_Mop");
}

TEST_F(PlacedToolsTest, TheConsolesControllersSetWhoeverTheyAreGivenToPlaying) {
  for (const auto& [controller, animation] :
       {std::pair{"ConsoleController", "CA/Gaming_Controller/Play_With_Console_Remote_Control"},
        std::pair{"ConsoleControllerBlack", "CA/Gaming_Controller/Play_With_Console_Remote_Control2"}}) {
    // Loading the scene again for each controller keeps Kofi from still holding the first when he
    // is given the second.
    GoTo("Level_GirlsLivingRoom_Z1B1L1");
    GiveTo(controller, "Kofi");
    EXPECT_EQ(Playing("Kofi"), animation) << controller;
  }
}

TEST_F(PlacedToolsTest, TheFoyerTelevisionsSpeakerBeatsAndSingsOnlyWhileTheSlideShowRuns) {
  GoTo("Level_TalentShow_Z2B4L1");
  const auto notes = Find<ParticleSystem>("FoyerTV/Speaker/Notes");
  EXPECT_FALSE(notes->IsEmissionEnabled());
  GameCamera::Current->FocusOnXPosition(Find("FoyerTV")->GetPosition().x);
  Step();
  Tap("FoyerTV");
  Advance(0.5s);
  EXPECT_TRUE(notes->IsEmissionEnabled());
  EXPECT_TRUE(Find<GameSoundPlayer>("FoyerTV")->IsPlaying());
  Tap("FoyerTV");
  Advance(0.5s);
  EXPECT_FALSE(notes->IsEmissionEnabled());
}

}  // namespace
}  // namespace game
