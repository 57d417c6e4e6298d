/*
 * Defines what a character can do at each kind of spot, mostly as data: a constructor fills a
 * PlaceTraits, and PlaceHandler shares its entries once and answers the queries about folder,
 * locked animation and held items. Entry names are relative to the folder, while locked and
 * alternate idle animations are whole names. The piano alone adds behaviour, starting a sound when
 * an entry begins and stopping it when the entry ends.
 */
#include "game/animations/handlers/spot_handlers.h"

#include "game/core/sound/game_sound_player.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCABrouchureStandDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCACashierDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAExaminationTableDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAMirrorDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAShoesMirrorDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCARugDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCASchoolBoardDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAWeightHeightMeasureDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAYogaBouncingChairDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAYogaMatDropAreaHandler, LevelCADropAreaHandlerBase);
// Seats derive from PlaceHandler over LevelCAParentHandlerBase itself, so that is the parent
// registered for them, while the drop areas above register LevelCADropAreaHandlerBase.
REGISTER_COMPONENT(LevelCAPianoSitAreaHandler, LevelCAParentHandlerBase, _soundPlayer);
REGISTER_COMPONENT(LevelCAStudentDeskSitAreaHandler, LevelCAParentHandlerBase);
REGISTER_COMPONENT(LevelCAToiletSitAreaHandler, LevelCAParentHandlerBase);

LevelCABrouchureStandDropAreaHandler::LevelCABrouchureStandDropAreaHandler()
    : DropAreaHandler({.folder = "Brochure_Stand", .entries = {Loop("Checking_Out_Stand")}}) {}

LevelCACashierDropAreaHandler::LevelCACashierDropAreaHandler()
    : DropAreaHandler({.folder = "Cashier",
                       .entries = {Loop("Greet_Customer"), Loop("Point_Up_Talking"), Loop("Typing_Expert")}}) {}

// The locked animation is the same one that the first entry plays: "Lying_On_Back" in this folder
// becomes "CA/Examination_Table/Lying_On_Back". Renaming the folder or that entry means changing
// both strings.
LevelCAExaminationTableDropAreaHandler::LevelCAExaminationTableDropAreaHandler()
    : DropAreaHandler({.folder = "Examination_Table",
                       .lockedAnimation = "CA/Examination_Table/Lying_On_Back",
                       .entries = {Loop("Lying_On_Back"), Loop("Lying_On_Stomach"), Loop("Lying_Upside_Down"),
                                   Loop("Sitting_Down")}}) {}

LevelCAMirrorDropAreaHandler::LevelCAMirrorDropAreaHandler()
    : DropAreaHandler(
          {.folder = "Mirror",
           .entries = {Loop("Pose_Pretty"), Loop("Pose_Like_Outfit"), Loop("Pose_Funny_Face"), Loop("Pose_Funny")}}) {}

// Shares the "Mirror" folder with the full mirror, and its last two entries are also in that
// mirror's list.
LevelCAShoesMirrorDropAreaHandler::LevelCAShoesMirrorDropAreaHandler()
    : DropAreaHandler({.folder = "Mirror",
                       .entries = {Loop("Shoes_Like"), Loop("Shoes_Dislike"), Loop("Shoes_Amazed"), Loop("Pose_Pretty"),
                                   Loop("Pose_Like_Outfit")}}) {}

// Each entry plays once, and no locked animation is named to loop between them.
LevelCARugDropAreaHandler::LevelCARugDropAreaHandler()
    : DropAreaHandler({.folder = "Rug", .entries = {Once("Faint"), Once("Say_Hello"), Once("Wipes_Shoes")}}) {}

LevelCASchoolBoardDropAreaHandler::LevelCASchoolBoardDropAreaHandler()
    : DropAreaHandler({.folder = "School_Board",
                       .entries = {Loop("Explaining_Indifferent"), Loop("Explaining_Passionate"),
                                   Loop("Explaining_Tired"), Once("Pay_Attention")}}) {}

LevelCAWeightHeightMeasureDropAreaHandler::LevelCAWeightHeightMeasureDropAreaHandler()
    : DropAreaHandler({.folder = "Weight_Height_Measure",
                       .entries = {Loop("Standing_Looking_Down"), Loop("Standing_Looking_Down_Panic"),
                                   Loop("Standing_Looking_Up"), Loop("Standing_Straight")}}) {}

LevelCAYogaBouncingChairDropAreaHandler::LevelCAYogaBouncingChairDropAreaHandler()
    : DropAreaHandler({.folder = "Bosu_Ball",
                       .entries = {Loop("Bosu_Ball_1"), Loop("Bosu_Ball_2"), Loop("Bosu_Ball_3"), Loop("Bosu_Ball_4"),
                                   Loop("Bosu_Ball_5")}}) {}

LevelCAYogaMatDropAreaHandler::LevelCAYogaMatDropAreaHandler()
    : DropAreaHandler({.folder = "Yoga_Exercises",
                       .entries = {Loop("Yoga1_Loop"), Loop("Yoga2_Loop"), Loop("Yoga3_Loop"), Loop("Yoga5_Loop"),
                                   Loop("Yoga1_Wrong_Loop"), Loop("Yoga3_Wrong_Loop")}}) {}

LevelCAPianoSitAreaHandler::LevelCAPianoSitAreaHandler()
    : SitAreaHandler({.folder = "Piano",
                      .entries = {Loop("Playing_Piano"), Loop("Playing_Piano_2"), Loop("Playing_Piano_Wrong")}}) {}

// The base runs first and runs in every case, so a piano without a sound player still goes through
// the normal start of an entry and is merely silent.
void LevelCAPianoSitAreaHandler::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  SitAreaHandler::OnAnimationBegin(target, config);
  if (!_soundPlayer) return;
  // A clip is named as its entry is, without the "Luxury/" that a hotel's entry may have.
  constexpr std::string_view kHotel = "Luxury/";
  // Works on a copy, because the entry is shared with the menu and the target, and its name also
  // selects the animation.
  std::string clip = config.name;
  // Removes each occurrence and searches on from the place of the cut, so a repeat that slides
  // into that place is found too. "Luxury/Playing_Piano" matches at 0, loses 7 characters and
  // leaves "Playing_Piano"; a name without the prefix passes through unchanged.
  for (size_t at = clip.find(kHotel); at != std::string::npos; at = clip.find(kHotel, at))
    clip.erase(at, kHotel.size());
  _soundPlayer->Play(clip, true, 1);
}

// Stops the clip that OnAnimationBegin started, with the same allowance for a piano that has no
// sound player.
void LevelCAPianoSitAreaHandler::OnAnimationEnd(ICATarget& target) {
  SitAreaHandler::OnAnimationEnd(target);
  if (_soundPlayer) _soundPlayer->Stop();
}

// The one place in these lists where a locked character may hold items. The bored entry is written
// out in full because it needs its own idle: its start plays once, then Student_Bored_Idle loops
// in place of Student_Idle.
LevelCAStudentDeskSitAreaHandler::LevelCAStudentDeskSitAreaHandler()
    : SitAreaHandler({.folder = "Student_Desk",
                      .lockedAnimation = "CA/Student_Desk/Student_Idle",
                      .canHoldItems = true,
                      .entries = {{.name = "Student_Bored_Start",
                                   .repetitions = 1,
                                   .alternateIdleAnimation = "CA/Student_Desk/Student_Bored_Idle"},
                                  Once("Student_Raise_Arm_1"),
                                  Once("Student_Raise_Arm_2"),
                                  Loop("Student_Sleeping"),
                                  Loop("Student_Speaking")}}) {}

// All entries play once, so Toilet_Sitting fills the time between them.
LevelCAToiletSitAreaHandler::LevelCAToiletSitAreaHandler()
    : SitAreaHandler({.folder = "Toilet",
                      .lockedAnimation = "CA/Toilet/Toilet_Sitting",
                      .entries = {Once("Toilet_Playing_With_Legs"), Once("Toilet_Pooping"), Once("Toilet_Stinky")}}) {}

}  // namespace game
