#include "game/animations/handlers/place_handlers.h"

#include "game/animations/handlers/ca_entries.h"
#include "game/content/toys/level_dance_carpet.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCALadderDropAreaHandler, LevelCADropAreaHandlerBase);
REGISTER_COMPONENT(LevelCAFloatSitAreaHandler, LevelCARestAreaHandlerBase);
REGISTER_COMPONENT(LevelCADanceCarpetDropAreaHandler, LevelCADropAreaHandlerBase, _danceCarpet);

namespace {
/// A wobble on the ladder ends back on the rungs, holding on.
LevelCAConfig OnceHoldingOn(std::string name) {
  LevelCAConfig entry = Once(std::move(name));
  entry.alternateIdleAnimation = "CA/Ladder/Idle";
  return entry;
}
}  // namespace

LevelCALadderDropAreaHandler::LevelCALadderDropAreaHandler()
    : _animations(
          Share({OnceHoldingOn("Almost_Falling"), Loop("Dancing"), OnceHoldingOn("Trying_Reach_Something_Above"),
                 OnceHoldingOn("Trying_Reach_Something_Below")})) {}

LevelCAFloatSitAreaHandler::LevelCAFloatSitAreaHandler()
    : LevelCARestAreaHandlerBase("Float_Ring", {Loop("Float_Ring_Inside"), Loop("Float_Ring_On_Top")}) {}

LevelCADanceCarpetDropAreaHandler::LevelCADanceCarpetDropAreaHandler() : _animations(Share({Loop("Dance_Carpet")})) {}

void LevelCADanceCarpetDropAreaHandler::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  LevelCADropAreaHandlerBase::OnAnimationBegin(target, config);
  _danceCarpet->GameSetActive(true);
}

void LevelCADanceCarpetDropAreaHandler::OnAnimationEnd(ICATarget& target) {
  LevelCADropAreaHandlerBase::OnAnimationEnd(target);
  _danceCarpet->GameSetActive(false);
}

}  // namespace game
