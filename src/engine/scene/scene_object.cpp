/*
 * Answers questions about the tree by walking the parent and child links that `Transform` keeps,
 * and hands work that touches scenes, activity, sibling order or destruction to `Lifecycle`.
 * Paths, roots and ancestry are found by recursion towards the root; listings and searches go
 * down, first child first. An object deletes its own children and components when it dies. A
 * component is added in two steps, attached inert and then woken, so that it can be filled in
 * before its hooks run.
 */
#include "engine/scene/scene_object.h"

#include <limits>

#include "engine/scene/branch_version.h"
#include "engine/scene/lifecycle.h"

namespace engine {

using detail::ComponentQuery;
using detail::Lifecycle;

namespace {

// Adds an object before its children, so a parent stands ahead of its descendants in the list.
void CollectTree(const SceneObject& object, std::vector<Ref<SceneObject>>& all) {
  all.emplace_back(const_cast<SceneObject&>(object));
  for (int i = 0; i < object.GetChildCount(); ++i) CollectTree(object.GetChild(i), all);
}

// Looks at direct children only. Where several share the name, the first in sibling order wins.
SceneObject* FindChild(const SceneObject& parent, std::string_view name) {
  for (int i = 0; i < parent.GetChildCount(); ++i) {
    if (parent.GetChild(i).GetName() == name) return &parent.GetChild(i);
  }
  return nullptr;
}

}  // namespace

REGISTER_TYPE(SceneObject, Reflected, SetActive);

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

// Children go before this object's own components, and both go last to first.
SceneObject::~SceneObject() {
  while (!_children.empty()) {
    // `_children` holds plain pointers, so this is where a child gets deleted. It leaves the list
    // first and dies at the end of the pass, so the list never holds a dead child.
    const std::unique_ptr<SceneObject> child(static_cast<SceneObject*>(_children.back()));
    _children.pop_back();
  }
  while (!_components.empty()) {
    const std::unique_ptr<Component> component = std::move(_components.back());
    _components.pop_back();
  }
  Lifecycle::Forget(*this);
}

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  return Lifecycle::Place(Lifecycle::NewInert(std::move(name)), {.parent = parent});
}

std::string SceneObject::GetPath() const { return Parent() ? Parent()->GetPath() + "/" + _name : _name; }

void SceneObject::SetActive(bool isActive) {
  // Setting the value it already has does nothing, so activity is not worked out again.
  if (std::exchange(_isActiveSelf, isActive) != isActive) Lifecycle::RefreshActivity(*this);
}

void SceneObject::Destroy() { Lifecycle::Doom(*this); }

// Asks every ancestor, so a descendant counts as doomed without a mark of its own.
bool SceneObject::IsBeingDestroyed() const { return _isDoomed || (Parent() && Parent()->IsBeingDestroyed()); }

Ref<Scene> SceneObject::GetScene() const { return _scene; }

void SceneObject::KeepAcrossScenes() { MoveToScene(Scenes::GetPersistent()); }

void SceneObject::MoveToScene(Scene& scene) { Lifecycle::Move(*this, &scene, nullptr, true); }

SceneObject& SceneObject::GetRoot() const { return Parent() ? Parent()->GetRoot() : const_cast<SceneObject&>(*this); }

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
  // A null parent keeps the current scene. Otherwise the object takes over its parent's, which is
  // null below a template.
  Lifecycle::Move(*this, parent ? parent->_scene : _scene, parent.Get(), keepWorldPose);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  return this == &ancestor || (Parent() && Parent()->IsChildOf(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::GetChildren() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(_children.size());
  for (int i = 0; i < GetChildCount(); ++i) children.emplace_back(GetChild(i));
  return children;
}

std::vector<Ref<SceneObject>> SceneObject::GetSelfAndDescendants() const {
  std::vector<Ref<SceneObject>> all;
  CollectTree(*this, all);
  return all;
}

// An empty path gives this object itself. A missing name, or ".." above the root, gives null and
// ends the walk.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  auto* at = const_cast<SceneObject*>(this);
  while (at && !path.empty()) {
    const std::string_view name = path.substr(0, path.find('/'));
    // Drops the name and its slash. The last name has no slash, hence the limit: "../Lamp" loses 3
    // characters, then "Lamp" loses 4, not 5.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name != ".") at = name == ".." ? at->Parent() : FindChild(*at, name);
  }
  return at;
}

int SceneObject::GetSiblingIndex() const { return Lifecycle::GetSiblingIndex(*this); }
void SceneObject::SetSiblingIndex(int index) { Lifecycle::SetSiblingIndex(*this, index); }
// Relies on an index past the end being taken as the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

uint64_t SceneObject::GetStructureVersion() { return Lifecycle::structureVersion; }
uint64_t GetBranchVersion(const SceneObject& object) { return Lifecycle::GetBranchVersion(object); }

Component& SceneObject::AddComponent(const Type& type) {
  Component& component = Lifecycle::AddInertComponent(*this, type);
  Wake(component);
  return component;
}

// The owner is set before the component joins the list. No hooks are asked for here; the caller
// does that with `Wake`.
void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  _components.push_back(std::move(component));
  Lifecycle::Changed(this);
}

void SceneObject::Wake(Component& component) { Lifecycle::Sync(component); }

Ref<Component> SceneObject::GetComponent(const Type& type) const {
  for (const auto& component : _components) {
    if (component->GetType().IsA(type)) return *component;
  }
  return nullptr;
}

// Without `collect` the first match comes back at once and ends the recursion. With it, each match
// goes into `list` and the result is null, which keeps the callers' loops going.
void* SceneObject::Search(const ComponentQuery& query, void* list, void (*collect)(void*, void*)) const {
  for (const auto& component : _components) {
    void* match = query.cast(*component);
    if (match && !collect) return match;
    if (match) collect(list, match);
  }

  const bool takesInactive = query.include == Include::Inactive;
  if (query.scope == Scope::Parents) {
    const SceneObject* next = Parent();
    while (next && !takesInactive && !next->_isActiveInHierarchy && !IsTemplate()) next = next->Parent();
    return next ? next->Search(query, list, collect) : nullptr;
  }
  for (int i = 0; query.scope == Scope::Children && i < GetChildCount(); ++i) {
    const SceneObject& child = GetChild(i);
    // The test is made on the child before entering it, so the starting object is searched even
    // when inactive. An inactive child hides its whole branch. Its own flag is used because
    // nothing in a template is active in the hierarchy.
    if (!takesInactive && !child._isActiveSelf) continue;
    if (void* match = child.Search(query, list, collect)) return match;
  }
  return nullptr;
}

void SceneObject::NotifyVisibility(bool isVisible) { Lifecycle::NotifyVisibility(*this, isVisible); }

}  // namespace engine
