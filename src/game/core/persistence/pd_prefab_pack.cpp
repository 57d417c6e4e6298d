/*
 * Takes a pack apart when the `PDPrefab` on the same object reports its spawn. The templates
 * inside are announced as spawns, the children move up to the pack's parent, the listeners are
 * told, and the emptied pack is destroyed.
 */
#include "game/core/persistence/pd_prefab_pack.h"

#include "game/core/utils/objects.h"

namespace game {

REGISTER_COMPONENT(PDPrefabPack, Component);

namespace {

/// Components on objects that start inactive would otherwise not be created, and so not hear the level's events.
void WakeOnce(const SceneObject& root) {
  // Listed before any is woken, so that both loops handle the same objects. All are switched on
  // before the first goes off, because a sleeper inside another is active only while both are.
  std::vector<Ref<SceneObject>> sleepers = root.GetSelfAndDescendants();
  std::erase_if(sleepers, [](const Ref<SceneObject>& object) { return object->IsActiveSelf(); });
  for (const Ref<SceneObject>& sleeper : sleepers) sleeper->SetActive(true);
  for (const Ref<SceneObject>& sleeper : sleepers) sleeper->SetActive(false);
}

}  // namespace

void PDPrefabPack::OnCreate() { GetComponent<PDPrefab>()->OnRuntimeSpawnAction.Add(this, &PDPrefabPack::Unpack); }

void PDPrefabPack::Unpack() {
  // Gathered while the children still hang below the pack, as the search would miss them later.
  const auto listeners = GetComponentsInChildren<IPDPrefabPackSpawn>(Include::Inactive);

  ChildPrefabs = GetComponentsInChildren<PDPrefab>(Include::Inactive);
  // The search also finds the pack's own prefab. Left in, its `OnRuntimeSpawn` would call `Unpack`
  // again without end.
  RemoveFirst(ChildPrefabs, GetComponent<PDPrefab>());
  for (const Ref<PDPrefab>& prefab : ChildPrefabs) prefab->OnRuntimeSpawn();

  // This list is a copy, so changing parents does not disturb the loop over it.
  ImmediateChildren = GetObject().GetChildren();
  for (const Ref<SceneObject>& child : ImmediateChildren) child->SetParent(GetObject().GetParent());
  for (const Ref<SceneObject>& child : ImmediateChildren) WakeOnce(*child);

  for (const Ref<IPDPrefabPackSpawn>& listener : listeners) {
    if (listener) Guarded(listener, [&] { listener->OnSpawnFromPDPrefabPack(); });
  }
  WenzoUtils::DestroyGeneric(GetObject());
}

}  // namespace game
