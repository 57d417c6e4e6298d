/*
 * Takes a character to each place of a table of shipped scenes and checks that the menu there
 * shows a picture for every entry and plays the one that is tapped. Visit() opens the scene and
 * returns whoever is at the place, bringing the named visitor only if nobody is. The broad test
 * walks the whole table, while the others pick a row with At() and check what is special there: a
 * pose that lasts, what a seated character can take, and a piano that falls silent. Entries are
 * reached by thumbs numbered from 1 or by indices from 0, so the two differ by one.
 */
#include "engine/render/sprite.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/sprite_image.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/animations/menu/level_contextual_animation_item.h"
#include "game/core/camera/game_camera.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

/// A place in a shipped scene that offers what to do there, and who is taken there to do it: whoever is there already
/// when no one is named.
struct Place {
  std::string_view scene;
  std::string_view area;
  // Compared letter by letter with the type name of the handler, so it has to follow the spelling
  // of the class.
  std::string_view handler;
  // Used only when the place is empty. Where it is left out, the scene itself must have someone
  // standing there.
  std::string_view visitor{};
};

constexpr auto kPlaces = std::to_array<Place>({
    {"Level_TrainStation", "BrochureStand/Spot", "LevelCABrouchureStandDropAreaHandler", "Otto"},
    {"Level_TrainStation", "DoorMat/Spot", "LevelCARugDropAreaHandler", "Mei"},
    {"Level_Supermarket_Z1B4L1", "CashierPlace/Spot", "LevelCACashierDropAreaHandler"},
    {"Level_Fashionshop_L2", "CashierPlace/Spot", "LevelCACashierDropAreaHandler", "Stylist"},
    {"Level_Fashionshop_L2", "MirrorPlace/Spot", "LevelCAMirrorDropAreaHandler", "Stylist"},
    {"Level_Hatshop_L7", "CashierPlace/Spot", "LevelCACashierDropAreaHandler", "Seller"},
    {"Level_Hatshop_L7", "MirrorPlace/Spot", "LevelCAMirrorDropAreaHandler", "Seller"},
    {"Level_Shoeshop_L6", "CashierPlace/Spot", "LevelCACashierDropAreaHandler", "Seller"},
    {"Level_Shoeshop_L6", "MirrorPlace/Spot", "LevelCAMirrorDropAreaHandler", "Seller"},
    {"Level_Shoeshop_L6", "FootMirrorPlace/Spot", "LevelCAShoesMirrorDropAreaHandler", "Seller"},
    {"Level_DoctorOffice_L17", "ExamBed/Table", "LevelCAExaminationTableDropAreaHandler", "Doctor"},
    {"Level_DoctorOffice_L17", "HeightScale/Platform", "LevelCAWeightHeightMeasureDropAreaHandler", "Doctor"},
    {"Level_DoctorOffice_L17", "Toilet/Seat", "LevelCAToiletSitAreaHandler", "Doctor"},
    {"Level_Classroom_L11", "TeacherSpot/Spot", "LevelCASchoolBoardDropAreaHandler"},
    {"Level_Classroom_L11", "DeskA/Seat", "LevelCAStudentDeskSitAreaHandler", "Teacher"},
    {"Level_MiniYogaStudio_Z1B2L1", "LilacMatPlace/Spot", "LevelCAYogaMatDropAreaHandler", "Barista"},
    {"Level_MiniYogaStudio_Z1B2L1", "CoralBosuBall/Top", "LevelCAYogaBouncingChairDropAreaHandler", "Barista"},
    {"Level_Mall_F1_L8", "Piano/Stool", "LevelCAPianoSitAreaHandler", "Sol"},
});

// Takes the first match without checking that there is one, so the area must be in the table and
// should be unique to it. "CashierPlace/Spot" occurs in four scenes and would give the
// supermarket.
const Place& At(std::string_view area) { return *std::ranges::find(kPlaces, area, &Place::area); }

class PlaceHandlersTest : public testing_support::LevelTest {
 protected:
  /// Opens the scene and gives whoever is at the place, after bringing the visitor there as the scene's own population
  /// would (the play scripts carry them with a finger).
  LevelCharacter& Visit(const Place& place) {
    GoTo(place.scene);
    const Ref<SceneObject> area = Find(place.area);
    // Moves the view to the place before anything else, since the tests go on to tap the character
    // there.
    GameCamera::Current->FocusOnXPosition(area->GetPosition().x);
    Step();
    // Someone who is there already is used as they are, even if the row names a visitor.
    if (const auto there = area->GetComponentInChildren<LevelCharacter>()) return *there;

    const Ref<LevelCharacter> visitor = FindVisitor(place.visitor);
    // Has to come before the new place is taken, so that a visitor who is resting somewhere gives
    // up that spot first.
    visitor->DropFromRestAreaIfExists();
    // A seat is taken by sitting down on it, while any other place only needs the character to be
    // snapped to it.
    if (const auto seat = area->GetComponent<LevelSitArea>()) {
      visitor->GetInteractionHandler().SitOn(*seat, true);
    } else {
      visitor->SnapToDropArea(*area->GetComponent<LevelDropArea>());
    }
    Advance(1s);
    return *visitor;
  }

  /// The classroom's teacher is one of its visitors, and has no name of her own.
  static Ref<LevelCharacter> FindVisitor(std::string_view name) {
    // She is found by where she stands, so this must run before she is moved. For "DeskA/Seat" she
    // is looked up at the board and then seated at the desk.
    if (name != "Teacher") return Find<LevelCharacter>(name);
    return Find("TeacherSpot/Spot")->GetComponentInChildren<LevelCharacter>();
  }

  static std::string Playing(LevelCharacter& character) {
    return character.GetMySkeletonAnimation().GetCurrent(0)->GetName();
  }

  static Ref<SpriteImage> Thumb(int index) {
    // Thumbs are named from 1, so index 0 is "Panel/Thumbs/1".
    return Find(fmt::format("Panel/Thumbs/{}", index + 1))->GetComponentInChildren<SpriteImage>();
  }
};

// A child who takes a character to any of these places finds there, in the menu, a picture for each thing to do,
// and the character does each one that is tapped.
TEST_F(PlaceHandlersTest, EachPlaceOffersItsEntriesInTheMenuAndPlaysEachOneThatIsTapped) {
  const Shared<Rig> rig = Resources::Load<Rig>("Avatar");
  for (const Place& place : kPlaces) {
    SCOPED_TRACE(fmt::format("{} {}", place.scene, place.area));
    LevelCharacter& character = Visit(place);
    // A failed assertion ends the whole test, so the places after it are not visited. The trace
    // above tells which one it was.
    ASSERT_EQ(character.GetObject().GetParent(), Find(place.area));
    const Ref<LevelCAHandlerBase> handler = character.GetRelevantHandlers().back();
    ASSERT_EQ(handler->GetType().GetName(), place.handler);

    // Uses the name of the character that was found, because the row may not name anyone.
    Tap(character.GetObject().GetName());
    Advance(1.5s);
    const LevelCAConfigs entries = handler->GetAnimations();
    const auto thumbs = Find("Panel/Thumbs")->GetComponentsInChildren<LevelContextualAnimationItem>();
    // Every entry needs its own thumb on the page that is open, since the loop below reaches them
    // all by number without turning pages.
    ASSERT_EQ(std::ssize(thumbs), std::ssize(entries));
    for (int index = 0; index < std::ssize(entries); ++index) {
      const LevelCAConfig& entry = *entries[index];
      const std::string name = LevelCAConfig::CreateAnimationName(*handler, entry);
      EXPECT_TRUE(rig->FindAnimation(name)) << name;
      const Shared<Sprite> thumb = LevelCAConfig::GetAnimationThumb(*handler, entry);
      // Compares the sprite object itself, so the thumb has to show the very picture that was
      // loaded for the entry and not just one that looks like it.
      EXPECT_TRUE(thumb && Thumb(index)->GetSprite() == thumb) << name;
      Tap(fmt::format("Panel/Thumbs/{}", index + 1));
      // Long enough for the tap to take effect, yet short enough that the next entry may have to
      // replace one that is still playing.
      Advance(0.2s);
      EXPECT_EQ(Playing(character), name);
    }
  }
}

TEST_F(PlaceHandlersTest, APatientLiesDownOnTheTableAndStaysInThePoseThatIsChosen) {
  LevelCharacter& doctor = Visit(At("ExamBed/Table"));
  // The pose comes from lying down there, before anything has been chosen in the menu.
  EXPECT_EQ(Playing(doctor), "CA/Examination_Table/Lying_On_Back");
  Tap("Doctor");
  Advance(1.5s);
  Tap("Panel/Thumbs/4");
  // Waits long enough to show that the chosen pose, the fourth entry, does not give way to the one
  // from the start.
  Advance(10s);
  EXPECT_EQ(Playing(doctor), "CA/Examination_Table/Sitting_Down");

  Revisit();
  // The doctor is looked up again, because the reference above is from before the scene was
  // visited anew.
  EXPECT_EQ(Playing(*Find<LevelCharacter>("Doctor")), "CA/Examination_Table/Sitting_Down");
}

// At a desk a pupil stays seated between the things it does, and still takes a pencil; on the toilet nothing is taken.
TEST_F(PlaceHandlersTest, APupilTakesAPencilAtItsDeskButNothingIsTakenOnTheToilet) {
  LevelCharacter& pupil = Visit(At("DeskA/Seat"));
  EXPECT_EQ(Playing(pupil), "CA/Student_Desk/Student_Idle");
  const auto act = [&](int index) {
    const Ref<LevelCAHandlerBase> desk = pupil.GetRelevantHandlers().back();
    const auto entry = desk->GetAnimations().at(index);
    entry->index = index;
    pupil.PlayContextualAnimation(*desk, entry);
    // Lets the entry end by itself, so that the name read afterwards is that of the idle which
    // follows it.
    AdvanceUntil([&] { return pupil.CurrentCAPlayType != CAPlayType::PlayingNormalAnimation; });
  };
  act(1);
  EXPECT_EQ(Playing(pupil), "CA/Student_Desk/Student_Idle");
  // Unlike entry 1, which returns to the plain idle, this one leaves the pupil in a bored idle.
  // The pencil is thus offered while that one plays.
  act(0);
  EXPECT_EQ(Playing(pupil), "CA/Student_Desk/Student_Bored_Idle");

  const auto& hand = pupil.GetInteractionHandler().GetAreaByType(LevelCharacterInteractionHandler::AreaType::RightHand);
  Drop("Pencil", hand.GetWorldPosition() - Vector2(0, 0.3f));
  EXPECT_TRUE(Find("Pencil")->IsChildOf(pupil.GetObject()));

  // Opens another scene, so the pupil must not be used from here on.
  LevelCharacter& patient = Visit(At("Toilet/Seat"));
  EXPECT_EQ(Playing(patient), "CA/Toilet/Toilet_Sitting");
  const auto& lap =
      patient.GetInteractionHandler().GetAreaByType(LevelCharacterInteractionHandler::AreaType::RightHand);
  // Dropped at the same distance from the right hand as the pencil was, so the different result
  // comes from the seat and not from the aim.
  Drop("NewPrescription", lap.GetWorldPosition() - Vector2(0, 0.3f));
  EXPECT_FALSE(Find("NewPrescription")->IsChildOf(patient.GetObject()));
}

TEST_F(PlaceHandlersTest, ThePianoSoundsWhileItIsPlayedAndStopsWhenThePlayerLeaves) {
  LevelCharacter& player = Visit(At("Piano/Stool"));
  // Throws away the sounds recorded so far, so that the piece found below was started by the tap.
  TakeSounds();
  Tap("Sol");
  Advance(1.5s);
  Tap("Panel/Thumbs/2");
  Advance(1s);
  EXPECT_THAT(TakeSounds(), testing::Contains("Playing_Piano_2"));
  // The sound belongs to the stool and not to the player, so it would not end merely because the
  // character has gone; leaving has to stop it.
  const Ref<GameSoundPlayer> piano = Find<GameSoundPlayer>("Piano/Stool");
  EXPECT_TRUE(piano->IsPlaying());
  // Three units to the side and 1.5 down takes the player clear of the stool.
  Drop("Sol", player.GetObject().GetPosition() + Vector2(3, -1.5f));
  EXPECT_FALSE(piano->IsPlaying());
}

}  // namespace
}  // namespace game
