/*
 * Offers a fixed set of looping gestures to whatever target asks. The entries are built once, in
 * the constructor, and the same shared ones are handed out each time, so nothing is kept per
 * character.
 */
#include "game/animations/handlers/level_ca_character_handler.h"

#include "game/animations/handlers/ca_entries.h"

namespace game {

using namespace CAEntries;

REGISTER_COMPONENT(LevelCACharacterHandler, LevelCAHandlerBase);

LevelCACharacterHandler::LevelCACharacterHandler()
    : _animations(Share({Loop("Wave_Gesture"), Loop("Angry_Gesture"), Loop("Cry_Gesture"), Loop("Happy_Gesture"),
                         Loop("Hungry_Gesture"), Loop("Sigh_Gesture"), Loop("Tired_Gesture"), Loop("Scared_Gesture"),
                         Loop("Confused_Gesture"), Loop("In_Love_Gesture"), Loop("Disgusted_Gesture"),
                         Loop("Laugh_Gesture"), Loop("Worried_Gesture")})) {}

}  // namespace game
