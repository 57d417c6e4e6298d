/*
 * Registers two items that open a gate reader on reaching it.
 */
#include "game/content/station/level_train_ticket.h"

namespace game {

REGISTER_COMPONENT(LevelTrainTicket, LevelSimpleDragActionItemCore);
REGISTER_COMPONENT(LevelTravelCard, LevelSimpleDragActionItemCore);

}  // namespace game
