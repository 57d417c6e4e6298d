/*
 * Listens to the two mode actions of the furniture piece on its own object and switches four lists
 * of objects and components to match; without such a piece it does nothing.
 */
#include "game/maker/items/level_maker_item_maker_mode_change_handler.h"

#include "game/maker/items/level_maker_item.h"

namespace game {

REGISTER_COMPONENT(LevelMakerItemMakerModeChangeHandler, Component, _inMakerModeObjects, _notInMakerModeObjects,
                   _inMakerModeBehaviours, _notInMakerModeBehaviours);

void LevelMakerItemMakerModeChangeHandler::OnCreate() {
  _levelMakerItem = GetObject().GetComponent<LevelMakerItem>();
  if (!_levelMakerItem) return;
  // Nothing is synced here, so until the first switch the entries keep the state they were set up
  // with.
  _levelMakerItem->OnEnterMakerModeAction.Add(this, [this] { Sync(true); });
  _levelMakerItem->OnExitMakerModeAction.Add(this, [this] { Sync(false); });
}

void LevelMakerItemMakerModeChangeHandler::Sync(bool isInMakerMode) {
  for (const Ref<SceneObject>& object : _inMakerModeObjects) object->SetActive(isInMakerMode);
  for (const Ref<Component>& behaviour : _inMakerModeBehaviours) behaviour->SetEnabled(isInMakerMode);
  // These lists come last, so an entry in both kinds ends up off in maker mode.
  for (const Ref<SceneObject>& object : _notInMakerModeObjects) object->SetActive(!isInMakerMode);
  for (const Ref<Component>& behaviour : _notInMakerModeBehaviours) behaviour->SetEnabled(!isInMakerMode);
}

}  // namespace game
