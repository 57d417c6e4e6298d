/*
 * Starts the zipline's ride once the base area has finished its own handling of the character's
 * drop.
 */
#include "game/content/treetop/level_zipline_seat_area.h"

#include "game/content/treetop/level_zipline_seat.h"

namespace game {

REGISTER_COMPONENT(LevelZiplineSeatArea, LevelSitArea, _ziplineSeat);

void LevelZiplineSeatArea::OnCharacterEndDrop(LevelCharacter& character) {
  LevelSitArea::OnCharacterEndDrop(character);
  _ziplineSeat->AnimateToClosestSide();
}

}  // namespace game
