/*
 * Makes the `Selectable` controls in the group's hierarchy refresh their state when its
 * `_interactable` setting changes, or when the group comes or goes while that is off.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/controls/selectable.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup, Component, _alpha, _interactable, _blocksRaycasts, SetAlpha, SetInteractable,
                   SetBlocksRaycasts);

void CanvasGroup::SetInteractable(bool interactable) {
  // Setting the same value again skips the walk through the children.
  if (std::exchange(_interactable, interactable) != interactable) RefreshControls();
}

void CanvasGroup::OnActivate() {
  if (!_interactable) RefreshControls();
}

void CanvasGroup::OnDeactivate() {
  if (!_interactable) RefreshControls();
}

void CanvasGroup::RefreshControls() const {
  for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) control->RefreshState();
}

}  // namespace engine
