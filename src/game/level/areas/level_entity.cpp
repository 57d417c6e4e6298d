/*
 * Empties an entity's drop areas on request and works out the sorting order an object is drawn
 * with. The release goes through `MyAreas`, while the sorting element is fetched, or added if
 * absent, once in `OnCreate` and then kept.
 */
#include "game/level/areas/level_entity.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sorting/sorting_element.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelEntity, Component);

void ILevelEntity::ReleaseItemsOnSelf() {
  // The state is noted per area, so one that was disabled beforehand is still disabled at the end.
  std::vector<std::pair<Ref<LevelDropArea>, bool>> areas;
  for (const Ref<LevelAreaBase>& area : MyAreas) {
    if (const auto dropArea = area.As<LevelDropArea>()) areas.emplace_back(dropArea, dropArea->IsEnabled());
  }
  // Every area is off before the first one releases, otherwise items from one could land on the
  // next.
  for (const auto& [area, wasEnabled] : areas) area->SetEnabled(false);
  for (const auto& [area, wasEnabled] : areas) area->ReleaseItems();
  for (const auto& [area, wasEnabled] : areas) area->SetEnabled(wasEnabled);
}

void LevelEntity::OnCreate() { _sortingElement = GetObject().GetOrAddComponent<SortingElement>(); }

int LevelEntity::GetSortingOrder() const { return GetSortingOrderOf(GetObject()); }

int GetSortingOrderOf(const SceneObject& object) {
  if (const auto group = object.GetComponent<SortingGroup>()) return group->GetSortingOrder();
  const auto sprite = object.GetComponent<SpriteRenderer>();
  return sprite ? sprite->GetSortingOrder() : 0;
}

}  // namespace game
