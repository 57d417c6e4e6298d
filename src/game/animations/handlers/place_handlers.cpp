/*
 * Supplies the fixed entry lists of a ladder, a float ring and a dance carpet, each passed to
 * PlaceHandler as a PlaceTraits value. Entry names are relative to the folder given with them.
 * Only the carpet also acts on playback: its object is switched on when an entry begins and off
 * when it ends.
 */
#include "game/animations/handlers/place_handlers.h"

#include "game/animations/handlers/ca_entries.h"
#include "game/content/toys/level_dance_carpet.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCALadderDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAFloatSitAreaHandler, LevelCAParentHandlerBase);
REGISTER_COMPONENT(LevelCADanceCarpetDropAreaHandler, LevelCADropAreaHandlerBase, _danceCarpet);

namespace {
/// A wobble on the ladder ends back on the rungs, holding on.
LevelCAConfig OnceHoldingOn(std::string name) {
  LevelCAConfig entry = Once(std::move(name));
  // A whole animation name, so "CA/" and the folder are written out, while CreateAnimationName
  // adds both to the entry's own name.
  entry.alternateIdleAnimation = "CA/Ladder/Idle";
  return entry;
}
}  // namespace

LevelCALadderDropAreaHandler::LevelCALadderDropAreaHandler()
    : DropAreaHandler(
          {.folder = "Ladder",
           .entries = {OnceHoldingOn("Almost_Falling"), Loop("Dancing"), OnceHoldingOn("Trying_Reach_Something_Above"),
                       OnceHoldingOn("Trying_Reach_Something_Below")}}) {}

LevelCAFloatSitAreaHandler::LevelCAFloatSitAreaHandler()
    : SitAreaHandler({.folder = "Float_Ring", .entries = {Loop("Float_Ring_Inside"), Loop("Float_Ring_On_Top")}}) {}

LevelCADanceCarpetDropAreaHandler::LevelCADanceCarpetDropAreaHandler()
    : DropAreaHandler({.folder = "Dance_Carpet", .entries = {Loop("Dance_Carpet")}}) {}

void LevelCADanceCarpetDropAreaHandler::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  DropAreaHandler::OnAnimationBegin(target, config);
  _danceCarpet->GameSetActive(true);
}

void LevelCADanceCarpetDropAreaHandler::OnAnimationEnd(ICATarget& target) {
  // Must stay paired with OnAnimationBegin, or the carpet would remain active after the dance.
  DropAreaHandler::OnAnimationEnd(target);
  _danceCarpet->GameSetActive(false);
}

}  // namespace game
