/*
 * Switches the lid's sorting group on when a drag begins, and off when the lid begins to land on a
 * LevelSalverLidArea. Landing on another kind of area leaves the group on.
 */
#include "game/content/props/level_salver_lid.h"

#include "engine/render/sorting_group.h"
#include "game/content/areas/level_special_drop_areas.h"

namespace game {

REGISTER_COMPONENT(LevelSalverLid, LevelItem);

void LevelSalverLid::OnBeginDragInternal(const PointerEvent& event) {
  EnsureSortingGroup();
  GetSortingGroup()->SetEnabled(true);
  LevelItem::OnBeginDragInternal(event);
}

void LevelSalverLid::OnBeginLand(Ref<LevelDropArea> area) {
  LevelItem::OnBeginLand(area);
  const Ref<SortingGroup> group = GetSortingGroup();
  if (group && area.Is<LevelSalverLidArea>()) group->SetEnabled(false);
}

}  // namespace game
