/*
 * Looks up the object's own renderers at creation, after the base class has done its part, and
 * adds a sorting element if there is none, so later calls can count on one.
 */
#include "game/level/items/level_stationary_item.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/sorting/sorting_element.h"

namespace game {

REGISTER_COMPONENT(LevelStationaryItem, StationaryInteractableItem);

void LevelStationaryItem::OnCreate() {
  StationaryInteractableItem::OnCreate();
  _sortingGroup = GetComponent<SortingGroup>();
  _spriteRenderer = GetComponent<SpriteRenderer>();
  _sortingElement = GetObject().GetOrAddComponent<SortingElement>();
}

int LevelStationaryItem::GetSortingOrder() const { return GetSortingOrderOf(GetObject()); }

}  // namespace game
