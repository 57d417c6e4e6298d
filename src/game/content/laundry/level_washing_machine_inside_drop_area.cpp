/*
 * Turns animals away first, and leaves the decision on every other item to the base drop area's
 * rules.
 */
#include "game/content/laundry/level_washing_machine_inside_drop_area.h"

#include "game/behaviours/animals/level_animal.h"

namespace game {

REGISTER_COMPONENT(LevelWashingMachineInsideDropArea, LevelDropArea);

bool LevelWashingMachineInsideDropArea::CanConsumeItem(LevelItem& item) {
  return !Ref<LevelItem>(item).Is<LevelAnimal>() && LevelDropArea::CanConsumeItem(item);
}

}  // namespace game
