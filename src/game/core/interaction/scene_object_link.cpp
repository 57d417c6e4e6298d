/*
 * Active links stand in a shared map under their id, and an action sent to an id visits them in
 * the order of activation.
 */
#include "game/core/interaction/scene_object_link.h"

namespace game {

REGISTER_COMPONENT(SceneObjectLink, Component, _linkId);

void SceneObjectLink::OnActivate() { All[_linkId].emplace_back(this); }

void SceneObjectLink::OnDeactivate() {
  RemoveFirst(All[_linkId], Ref(this));
  // Indexing the map creates a missing entry, so an empty list is erased to keep ids without links
  // out.
  if (All[_linkId].empty()) All.erase(_linkId);
}

void SceneObjectLink::PerformLinkAction(int linkId, int parameter) {
  if (!All.contains(linkId)) return;
  // A copy, because a listener may switch links on and off.
  for (const Ref<SceneObjectLink>& link : std::vector(All[linkId])) {
    // The copy may still hold a link that an earlier listener has destroyed or disabled.
    if (!link || !link->IsActiveAndEnabled()) continue;
    if (const auto listener = link->GetComponent<ISceneObjectLinkListener>()) listener->PerformLinkAction(parameter);
  }
}

}  // namespace game
