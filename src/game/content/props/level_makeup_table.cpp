/*
 * Brings the table's parts into line with IsOpen: the base class syncs first, then the lights and
 * side areas are switched, and the shape is rebuilt last.
 */
#include "game/content/props/level_makeup_table.h"

#include "game/core/shapes/c_shape.h"
#include "game/level/areas/drop/level_container_area.h"

namespace game {

REGISTER_COMPONENT(LevelMakeupTable, LevelBoxItem, _lights, _sideContainerAreas);

void LevelMakeupTable::SyncState() {
  LevelBoxItem::SyncState();
  _lights->SetActive(IsOpen());
  for (const Ref<LevelContainerArea>& area : _sideContainerAreas) area->GetObject().SetActive(IsOpen());
  // The open table has another outline.
  GetMyCShape()->Init();
  SyncCurrentCShape(true);
}

}  // namespace game
