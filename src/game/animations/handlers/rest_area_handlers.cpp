/*
 * Gives seats and beds their entries through one base class, which takes a folder and a list at
 * construction and answers GetFolderName and GetAnimations from them. The derived classes differ
 * only in what they pass to it.
 */
#include "game/animations/handlers/rest_area_handlers.h"

#include "game/animations/handlers/ca_entries.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCARestAreaHandlerBase, LevelCAParentHandlerBase);
REGISTER_COMPONENT(LevelCADefaultSitAreaHandler, LevelCARestAreaHandlerBase);
REGISTER_COMPONENT(LevelCADefaultSleepAreaHandler, LevelCARestAreaHandlerBase);
REGISTER_COMPONENT(LevelCATentAndSleepingBagSleepAreaHandler, LevelCARestAreaHandlerBase);

// Entries are shared once here, so repeated GetAnimations calls return the same entry objects.
LevelCARestAreaHandlerBase::LevelCARestAreaHandlerBase(std::string folder, const std::vector<LevelCAConfig>& entries)
    : _folder(std::move(folder)), _animations(Share(entries)) {}

LevelCADefaultSitAreaHandler::LevelCADefaultSitAreaHandler()
    : LevelCARestAreaHandlerBase(
          "Sitting", {Loop("Sitting_And_Taking_A_Nap"), Loop("Sitting_And_Talking"), Loop("Sitting_And_Chilling")}) {}

LevelCADefaultSleepAreaHandler::LevelCADefaultSleepAreaHandler()
    : LevelCARestAreaHandlerBase("Bed", {Once("Bed_Bad_Dream"), Loop("Bed_Funny_Pose"), Loop("Bed_Good_Dream"),
                                         Loop("Lay_Down_In_Bed_Left_Side_Sleeping")}) {}

// Reuses the "Bed" folder, with the default bed's list less Bed_Bad_Dream and Bed_Funny_Pose.
LevelCATentAndSleepingBagSleepAreaHandler::LevelCATentAndSleepingBagSleepAreaHandler()
    : LevelCARestAreaHandlerBase("Bed", {Loop("Bed_Good_Dream"), Loop("Lay_Down_In_Bed_Left_Side_Sleeping")}) {}

}  // namespace game
