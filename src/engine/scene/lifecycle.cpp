/*
 * Drives objects and components from inert construction through activation, frames and teardown.
 * Changes to the hierarchy first settle the activity flags of a whole branch, then `Sync` compares
 * each affected component with its recorded state and runs the hooks that are due. `Enlist` feeds
 * the start and frame lists from there, and the `Run` methods work them off. Destruction is only
 * queued by `Doom` and carried out by `DestroyDoomed`. Hooks can re-enter nearly all of this, so
 * flags are set before the hook they belong to is called.
 */
#include "engine/scene/lifecycle.h"

#include <stdexcept>

#include "engine/core/collections.h"

namespace engine::detail {

namespace {

PerRun<std::vector<Ref<Component>>> awaitingStart;
PerRun<std::vector<Ref<Component>>> frameList;
PerRun<std::vector<Ref<Component>>> lateFrameList;
PerRun<std::vector<Ref<Component>>> doomedComponents;
PerRun<std::vector<Ref<SceneObject>>> doomedObjects;
/// Of the objects whose branches have changed since they were made.
PerRun<std::unordered_map<const SceneObject*, uint64_t>> branchVersions;

/// Teardown hooks may make and destroy further objects, but not without end.
constexpr int kMaxDestructionRounds = 100;
/// Set once those rounds are used up. What is made from then on stays asleep, and so has no teardown of its own.
bool isCreationRefused = false;

// The index counts places after the removal: moving A to 2 in [A, B, C] leaves [B, C], then gives
// [B, C, A]. An index of 9 is clamped to 2 and ends the same way.
template <class List, class Element>
void MoveWithin(List& list, Element element, int index) {
  RemoveFirst(list, element);
  list.insert(list.begin() + Clamp(index, 0, Count(list)), element);
}

}  // namespace

void Lifecycle::Call(Component& component, Hook hook) {
  Guarded(component, [&] { (component.*hook)(); });
}

void Lifecycle::NotifyOwn(SceneObject& object, Hook hook) {
  // The count is taken first, so components that a hook adds are not told. Indexing survives the
  // vector growing meanwhile.
  for (size_t i = 0, count = object._components.size(); i < count; ++i) {
    Component& component = *object._components[i];
    if (component._isCreated && !component._isTornDown) Call(component, hook);
  }
}

void Lifecycle::Collect(const SceneObject& object, Components& components) {
  for (const auto& component : object._components) components.emplace_back(*component);
  // Parents come before their children, and this order is also the one in which a branch is torn
  // down.
  for (int i = 0; i < object.GetChildCount(); ++i) Collect(object.GetChild(i), components);
}

Lifecycle::Components Lifecycle::CollectAwake() {
  Components components = Scenes::FindAll<Component>();
  std::erase_if(components, [](const Ref<Component>& component) { return !component->_isCreated; });
  return components;
}

std::unique_ptr<SceneObject> Lifecycle::NewInert(std::string name) {
  return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject& Lifecycle::AddInertChild(SceneObject& parent, std::string name) {
  SceneObject& child = *NewInert(std::move(name)).release();
  child.Link(&parent, false);
  return child;
}

Component& Lifecycle::AddInertComponent(SceneObject& object, const Type& type) {
  // Must come before the `static_cast`, which checks nothing itself.
  if (!type.IsA(Component::StaticType())) throw std::logic_error(fmt::format("{} is no component", type.GetName()));
  object.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create().release())));
  return *object._components.back();
}

std::unique_ptr<SceneObject> Lifecycle::Clone(const SceneObject& original) {
  auto copy = NewInert(original._name);
  CloneMap map;
  // All copies must exist and be in the map before settings are copied, since a setting may refer
  // to any object or component of the branch.
  CloneShape(original, *copy, map);
  CloneSettings(original, *copy, map);
  return copy;
}

void Lifecycle::CloneShape(const SceneObject& original, SceneObject& copy, CloneMap& map) {
  map.Add(original, copy);
  copy.CopyLocalPose(original);
  copy._tag = original._tag;
  copy._layer = original._layer;
  copy._isActiveSelf = original._isActiveSelf;
  // Components are added in the original's order, because `CloneSettings` pairs them by index.
  for (const auto& component : original._components) map.Add(*component, AddInertComponent(copy, component->GetType()));
  for (int i = 0; i < original.GetChildCount(); ++i) {
    const SceneObject& child = original.GetChild(i);
    CloneShape(child, AddInertChild(copy, child._name), map);
  }
}

void Lifecycle::CloneSettings(const SceneObject& original, SceneObject& copy, const CloneMap& map) {
  for (size_t i = 0; i < original._components.size(); ++i) {
    const Component& component = *original._components[i];
    component.GetType().CopySettings(component, *copy._components[i], map);
  }
  for (int i = 0; i < original.GetChildCount(); ++i) CloneSettings(original.GetChild(i), copy.GetChild(i), map);
}

SceneObject& Lifecycle::Place(std::unique_ptr<SceneObject> inert, const Placement& placement) {
  SceneObject* parent = placement.parent.Get();
  if (parent && parent->IsTemplate()) throw std::logic_error("a template cannot be given children");

  // Ownership is given up only after the check above, so a refused placement still frees the inert
  // object.
  SceneObject& object = *inert.release();
  // Has to precede the next line, which reaches the list of roots through `_scene`.
  Enter(object, parent ? parent->_scene : &Scenes::GetActive());
  parent ? object.Link(parent, false) : object._scene->_roots.push_back(&object);
  if (placement.position) object.SetPosition(*placement.position);
  if (placement.rotation) object.SetRotation(*placement.rotation);
  if (placement.active) object._isActiveSelf = *placement.active;
  // The first hooks run here, so `OnCreate` already finds the parent, pose and active flag in
  // place.
  RefreshActivity(object);
  if (parent) NotifyOwn(*parent, &Component::OnChildrenChanged);
  return object;
}

void Lifecycle::Populate(Scene& scene, std::unique_ptr<SceneObject> holderOfRoots) {
  Components all;
  for (const Ref<SceneObject>& root : holderOfRoots->GetChildren()) {
    root->Link(nullptr, false);
    Enter(*root, &scene);
    scene._roots.push_back(root.Get());
    // Only flags change in this loop. The hooks wait until every root is in the scene, so an
    // `OnCreate` in the first root can find the last one.
    UpdateActivityFlags(*root, all);
  }
  SyncAll(all);
}

void Lifecycle::Changed(SceneObject* object) {
  // One number stamps the object and its ancestors. A change at C in A/B/C marks all three, while
  // a sibling of C keeps its old version. With a null object only the global version rises.
  const uint64_t version = ++structureVersion;
  for (; object; object = object->Parent()) branchVersions[object] = version;
}

// The key is a bare address, and a later object at the same address would otherwise inherit this
// version.
void Lifecycle::Forget(const SceneObject& object) { branchVersions.erase(&object); }

uint64_t Lifecycle::GetBranchVersion(const SceneObject& object) {
  const auto found = branchVersions.find(&object);
  // Zero means no recorded change; it cannot clash with a stamp, as the counter starts at 1 and is
  // raised before use.
  return found == branchVersions.end() ? 0 : found->second;
}

void Lifecycle::Enter(SceneObject& object, Scene* scene) {
  ++structureVersion;
  // A branch lies in one scene as a whole, so a match here ends the walk.
  if (std::exchange(object._scene, scene) == scene) return;
  for (int i = 0; i < object.GetChildCount(); ++i) Enter(object.GetChild(i), scene);
}

void Lifecycle::Move(SceneObject& object, Scene* scene, SceneObject* parent, bool keepWorldPose) {
  if (object.IsTemplate() || !scene) throw std::logic_error("a template cannot be re-parented or given children");
  if (parent && parent->IsChildOf(object)) throw std::logic_error("an object cannot be put under itself");
  SceneObject* oldParent = object.Parent();
  // An object being torn down stays where it is, and a move to its present place changes no order
  // and runs no hook.
  if (object._isTearingDown || (parent == oldParent && scene == object._scene)) return;

  // Needs the old `_scene`, which `Enter` replaces below.
  if (!oldParent) RemoveFirst(object._scene->_roots, &object);
  // The old ancestors are stamped here and the new ones after linking, since `Changed` follows the
  // parents of the moment.
  Changed(oldParent);
  object.Link(parent, keepWorldPose);
  if (!parent) scene->_roots.push_back(&object);
  Enter(object, scene);
  Changed(&object);

  Components moved;
  Collect(object, moved);
  // Filtered before activity is refreshed: a component that the move itself wakes is created under
  // the new parent and has no change to hear of.
  std::erase_if(moved, [](const Ref<Component>& component) { return !component->_isCreated; });
  RefreshActivity(object);
  for (const Ref<Component>& component : moved) Call(*component, &Component::OnParentChanged);
  if (oldParent) NotifyOwn(*oldParent, &Component::OnChildrenChanged);
  if (parent) NotifyOwn(*parent, &Component::OnChildrenChanged);
}

int Lifecycle::GetSiblingIndex(const SceneObject& object) {
  if (object.Parent()) return IndexOf(object.Parent()->_children, &object);
  return object._scene ? IndexOf(object._scene->_roots, &object) : 0;
}

void Lifecycle::SetSiblingIndex(SceneObject& object, int index) {
  Changed(&object);
  if (SceneObject* parent = object.Parent()) {
    MoveWithin(parent->_children, static_cast<Transform*>(&object), index);
    NotifyOwn(*parent, &Component::OnChildrenChanged);
  } else if (object._scene) {
    MoveWithin(object._scene->_roots, &object, index);
  }
}

void Lifecycle::RefreshActivity(SceneObject& object) {
  Components affected;
  // The whole branch has its new flags before the first hook runs. If a hook then changes them
  // again, `Sync` goes by the current ones.
  UpdateActivityFlags(object, affected);
  SyncAll(affected);
}

void Lifecycle::UpdateActivityFlags(SceneObject& object, Components& affected, bool isUnderAChange) {
  // A root counts as having an active parent, a template as having an inactive one, so nothing in
  // a template wakes.
  const bool isParentActive = object.Parent() ? object.Parent()->_isActiveInHierarchy : !object.IsTemplate();
  const bool isActive = isParentActive && object._isActiveSelf && !object._isDying;
  // An unchanged flag ends the walk, as descendants depend on nothing else above them. When a
  // parent is switched on, a child that is itself switched off keeps false and its branch is
  // skipped.
  if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
  // Under an object whose activity changed with it, the ancestors' branches have counted the change already.
  if (isUnderAChange) {
    branchVersions[&object] = ++structureVersion;
  } else {
    Changed(&object);
  }
  for (const auto& component : object._components) affected.emplace_back(*component);
  for (int i = 0; i < object.GetChildCount(); ++i) UpdateActivityFlags(object.GetChild(i), affected, true);
}

void Lifecycle::SyncAll(const Components& components) {
  for (const Ref<Component>& component : components) Sync(*component);
}

void Lifecycle::Sync(Component& component) {
  // Evaluated anew at each use, because `OnCreate` may deactivate the object.
  const auto isAwake = [&] { return component._object->_isActiveInHierarchy && !component._isTornDown; };
  if (!isAwake()) component.StopAllRoutines();
  // What its own `OnCreate` switches is caught up with when that returns.
  if (component._isInCreate) return;
  if (isCreationRefused && !component._isCreated) return;

  const bool isNew = isAwake() && !component._isCreated;
  if (isNew) {
    // Both are set before the hook, so a nested `Sync` returns early instead of creating the
    // component twice.
    component._isCreated = component._isInCreate = true;
    // Listed ahead of the hook, so a component comes before those that its `OnCreate` makes.
    if (component._enabled) Enlist(component);
    Call(component, &Component::OnCreate);
    component._isInCreate = false;
  }

  // If `OnCreate` disabled the component, this is false and matches `_isLive`, so neither
  // `OnActivate` nor `OnDeactivate` runs.
  const bool isLive = isAwake() && component._enabled;
  // Stored before the call: an `OnActivate` that disables its own component gets its
  // `OnDeactivate` from the nested `Sync`, once.
  if (std::exchange(component._isLive, isLive) != isLive) {
    if (isLive) Enlist(component);
    Call(component, isLive ? &Component::OnActivate : &Component::OnDeactivate);
  }
  if (isNew) Guarded(component, [&] { component.OnAppPause(false); });
}

void Lifecycle::Enlist(Component& component) {
  // Each flag mirrors membership of its list, so repeated activation adds no second entry.
  if (!component._isStarted && !std::exchange(component._isQueuedForStart, true)) awaitingStart.emplace_back(component);
  if (component._hasFrameHook && !std::exchange(component._isListedForFrame, true)) frameList.emplace_back(component);
  if (component._hasLateFrameHook && !std::exchange(component._isListedForLateFrame, true)) {
    lateFrameList.emplace_back(component);
  }
}

void Lifecycle::RunStarts() {
  // The size is read anew on each pass, so components woken by an `OnStart` are started in this
  // same run.
  for (size_t i = 0; i < awaitingStart.size(); ++i) {
    Component* component = awaitingStart[i].Get();
    if (!component) continue;
    // Cleared even if the component is not live now, so that its next activation can queue it
    // again.
    component->_isQueuedForStart = false;
    if (component->_isLive && !std::exchange(component->_isStarted, true)) Call(*component, &Component::OnStart);
  }
  awaitingStart.clear();
}

void Lifecycle::RunHook(Components& list, Hook hook, bool Component::* hasHook, bool Component::* isListed) {
  // Entries added by a hook wait for the next run, as the count is fixed here.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->_isLive && component->_isStarted) Call(*component, hook);
  }
  // The assignment inside the condition is intended: it drops the entry and clears its flag
  // together, so `Enlist` can add it later. A class without the hook is called once, reaches the
  // base version that clears `hasHook`, and leaves the list here.
  std::erase_if(list, [&](const Ref<Component>& entry) {
    Component* component = entry.Get();
    return !component || !(component->*isListed = component->_isLive && component->*hasHook);
  });
}

void Lifecycle::RunFrame() {
  RunHook(frameList, &Component::OnFrame, &Component::_hasFrameHook, &Component::_isListedForFrame);
}

void Lifecycle::RunLateFrame() {
  RunHook(lateFrameList, &Component::OnLateFrame, &Component::_hasLateFrameHook, &Component::_isListedForLateFrame);
}

void Lifecycle::NotifyPause(bool isPaused) {
  for (const Ref<Component>& component : CollectAwake()) Guarded(component, [&] { component->OnAppPause(isPaused); });
}

void Lifecycle::NotifyQuit() {
  for (const Ref<Component>& component : CollectAwake()) Call(*component, &Component::OnAppQuit);
}

void Lifecycle::NotifyVisibility(SceneObject& object, bool isVisible) {
  NotifyOwn(object, isVisible ? &Component::OnVisible : &Component::OnInvisible);
}

void Lifecycle::Doom(SceneObject& object) {
  if (object.IsTemplate()) throw std::logic_error("a template cannot be destroyed");
  // The flag keeps repeated requests to one entry. The object stays usable until `DestroyDoomed`.
  if (!std::exchange(object._isDoomed, true)) doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
  if (component._object->IsTemplate()) throw std::logic_error("a template cannot be destroyed");
  if (!std::exchange(component._isDoomed, true)) doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyDoomed() {
  // What hooks doom meanwhile lands in the emptied lists and gets the next round. Anything left
  // after 100 rounds stays queued for the next call.
  for (int round = 0; round < kMaxDestructionRounds && !(doomedComponents.empty() && doomedObjects.empty()); ++round) {
    for (const Ref<Component>& component : std::exchange(*doomedComponents, {})) {
      if (!component) continue;
      TearDown(*component);
      SceneObject& owner = *component->_object;
      auto& siblings = owner._components;
      // Looked up only after the teardown, whose hook may have added components and moved the
      // vector's contents.
      const auto place = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
      // Holds the component until the end of this pass, so its destructor runs when the owner no
      // longer lists it.
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
      Changed(&owner);
    }
    DestroyNow(std::exchange(*doomedObjects, {}));
  }
}

void Lifecycle::DestroyAllIn(const std::vector<Ref<Scene>>& scenes) {
  for (int round = 0;; ++round) {
    // Each round searches from the first scene again, so an earlier scene that was refilled is
    // emptied before later ones.
    const auto inUse = std::ranges::find_if(scenes, [](const Ref<Scene>& scene) { return !scene->_roots.empty(); });
    if (inUse == scenes.end()) break;
    if (round == kMaxDestructionRounds) {
      Log::Error("{} keeps coming back while its scene is torn down", (*inUse)->_roots.back()->GetName());
      // From here newcomers get no `OnCreate` and hence no `OnTeardown`, so they cannot make
      // further objects and the loop can end.
      isCreationRefused = true;
    }
    DestroyNow((*inUse)->GetRoots());
  }
  isCreationRefused = false;
}

void Lifecycle::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
  // All are put to sleep, then all are torn down, and only then are any freed: a hook can still read its neighbours.
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;
    // `_isDying` overrides `_isActiveSelf`, so no hook can switch the object back on.
    object->_isDoomed = object->_isDying = true;
    RefreshActivity(*object);
  }
  Components components;
  for (const Ref<SceneObject>& object : objects) {
    if (!object) continue;
    // Blocks `Move` for the branch, so nothing collected here can be carried off before it is
    // freed.
    MarkTearingDown(*object);
    Collect(*object, components);
  }
  // A component collected twice, through an object and its listed ancestor, is torn down once.
  for (const Ref<Component>& component : components) TearDown(*component);
  for (const Ref<SceneObject>& object : objects) {
    if (object) Free(*object);
  }
}

void Lifecycle::MarkTearingDown(SceneObject& object) {
  object._isTearingDown = true;
  for (int i = 0; i < object.GetChildCount(); ++i) MarkTearingDown(object.GetChild(i));
}

void Lifecycle::TearDown(Component& component) {
  // Raising the flag first makes `Sync` see the component as asleep, so it stops routines and runs
  // `OnDeactivate` if due, ahead of `OnTeardown`.
  if (std::exchange(component._isTornDown, true)) return;
  Sync(component);
  if (component._isCreated) Call(component, &Component::OnTeardown);
}

void Lifecycle::Free(SceneObject& object) {
  // A teardown hook may have put something living under an object that was already going.
  for (int round = 0; round < kMaxDestructionRounds; ++round) {
    // Repeated each round, because newcomers do not carry the mark yet.
    MarkTearingDown(object);
    Components latecomers;
    Collect(object, latecomers);
    std::erase_if(latecomers, [](const Ref<Component>& component) { return component->_isTornDown; });
    if (latecomers.empty()) break;
    for (const Ref<Component>& component : latecomers) TearDown(*component);
  }

  // Fetched now, since the object is gone by the time the parent is told.
  SceneObject* parent = object.Parent();
  parent ? RemoveFirst(parent->_children, &object) : RemoveFirst(object._scene->_roots, &object);
  Changed(parent);
  delete &object;
  // Told last, so the hooks see the list of children without the object.
  if (parent) NotifyOwn(*parent, &Component::OnChildrenChanged);
}

}  // namespace engine::detail
