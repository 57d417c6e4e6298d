#include "framework/ui/widgets/mivo_core_detach_children_on_create.h"

namespace mivo {

REGISTER_COMPONENT(MivoCoreDetachChildrenOnCreate, Component, _destroyAfterDetach, _setParentToOwnParent);

void MivoCoreDetachChildrenOnCreate::OnCreate() {
  const Ref<SceneObject> newParent = _setParentToOwnParent ? GetObject().GetParent() : nullptr;
  for (const Ref<SceneObject>& child : GetObject().GetChildren()) child->SetParent(newParent);
  if (_destroyAfterDetach) GetObject().Destroy();
}

}  // namespace mivo
