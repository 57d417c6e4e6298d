/*
 * Tracks what lies in a carrier by listening to two sources: the item on the same object, for its
 * own drags and landings, and a drop area, for what is put in or taken out. The list is filled
 * once the level is set up, and later events change it before the subclass's hook runs, so a hook
 * sees the new contents.
 */
#include "game/behaviours/food/level_item_drop_area_handler.h"

#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelItemDropAreaHandler, Component, _dropArea);

void LevelItemDropAreaHandler::OnCreate() {
  const auto carrier = GetComponent<LevelItem>();
  carrier->OnBeginDragAction.Add(this, &LevelItemDropAreaHandler::OnBeginDrag);
  carrier->OnEndLandAction.Add(this, &LevelItemDropAreaHandler::OnEndLand);

  if (!_dropArea) _dropArea = GetComponentInChildren<LevelDropArea>(Include::Inactive);
  _dropArea->OnItemEndDropAction.Add(this, &LevelItemDropAreaHandler::OnItemEndDrop);
  _dropArea->OnItemPickUpAction.Add(this, &LevelItemDropAreaHandler::OnItemPickUp);
  LevelManager::WhenPostInit(this, &LevelItemDropAreaHandler::OnLevelPostInit);
}

void LevelItemDropAreaHandler::OnLevelPostInit() { _itemsInsideDropArea = _dropArea->GetImmediateChildrenItems(); }

const std::vector<Ref<LevelItem>>& LevelItemDropAreaHandler::GetItemsInsideDropArea() {
  // An item destroyed in place may send no pick-up, so dead references are dropped at each read.
  std::erase_if(_itemsInsideDropArea, [](const Ref<LevelItem>& item) { return !item; });
  return _itemsInsideDropArea;
}

void LevelItemDropAreaHandler::OnItemEndDrop(LevelItem& item) {
  // A repeated drop of a listed item is ignored, which keeps the list free of duplicates and runs
  // the hook once.
  if (Contains(_itemsInsideDropArea, &item)) return;
  _itemsInsideDropArea.push_back(&item);
  OnItemDropInsideMyDropAreaInternal(item);
}

void LevelItemDropAreaHandler::OnItemPickUp(LevelItem& item) {
  // An item that was not listed triggers no hook.
  if (RemoveFirst(_itemsInsideDropArea, &item)) OnItemPickUpFropMyDropAreaInternal(item);
}

}  // namespace game
