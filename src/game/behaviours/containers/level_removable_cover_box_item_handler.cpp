/*
 * Hides the container area while an item lies on the cover's drop area: a pick-up shows it and a
 * finished drop hides it. CloseIfCovered sets the starting state, and it can only hide, never
 * show.
 */
#include "game/behaviours/containers/level_removable_cover_box_item_handler.h"

#include "game/level/areas/level_drop_area.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelRemovableCoverBoxItemHandler, Component, _coverDropArea, _containerArea);

void LevelRemovableCoverBoxItemHandler::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &LevelRemovableCoverBoxItemHandler::CloseIfCovered);
  _coverDropArea->OnItemPickUpAction.Add(this, [this] { _containerArea->SetActive(true); });
  _coverDropArea->OnItemEndDropAction.Add(this, [this] { _containerArea->SetActive(false); });
}

void LevelRemovableCoverBoxItemHandler::CloseIfCovered() {
  if (_coverDropArea->GetFirstChildItem()) _containerArea->SetActive(false);
}

}  // namespace game
