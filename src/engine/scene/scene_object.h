#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

class Component;
class Scene;

/// Whether a search also looks at objects that are not active. The object that it starts from always counts.
enum class Include { ActiveOnly, Inactive };

namespace detail {

class Lifecycle;

/// A search for components, without their type.
struct ComponentQuery {
  enum class Scope { Self, Parents, Children };

  template <class T>
  static void* Cast(Component& component) {
    return dynamic_cast<T*>(&component);
  }

  Scope scope;
  Include include;
  void* (*cast)(Component&);
};

}  // namespace detail

/// A named place in the hierarchy, with a pose, children and components. Data may call its `SetActive`.
class SceneObject final : public Reflected, public Transform {
  ENGINE_TYPE(SceneObject);

 public:
  /// A new, active and empty object, at its parent's origin or else at the root of the active scene.
  static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
  ~SceneObject() override;

  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, as in "Room/Lamp/Glow".
  std::string GetPath() const;
  std::string Describe() const override { return GetPath(); }

  const std::string& GetTag() const { return _tag; }
  void SetTag(std::string_view tag) { _tag = tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  /// The hooks of everything that this wakes or puts to sleep have run when it returns.
  void SetActive(bool isActive);

  /// Takes effect at the end of the frame. Until then the object works as before.
  void Destroy();
  /// True once this object or an ancestor was told to be destroyed.
  bool IsBeingDestroyed() const;

  /// Null for a template.
  Ref<Scene> GetScene() const;
  /// A template is never active and runs no hooks. It can be searched, read and cloned.
  bool IsTemplate() const { return !_scene; }
  /// Makes this a root object that outlives scene loads.
  void KeepAcrossScenes();
  /// Makes this a root object of that scene.
  void MoveToScene(Scene& scene);

  Ref<SceneObject> GetParent() const { return Parent(); }
  SceneObject& GetRoot() const;
  /// Immediate; the object becomes the last child. A null parent makes it a root of its scene.
  void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
  /// True for the object itself too.
  bool IsChildOf(const SceneObject& ancestor) const;

  int GetChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& GetChild(int index) const { return *static_cast<SceneObject*>(_children.at(index)); }
  /// Copies, so that a loop over them may change the hierarchy.
  std::vector<Ref<SceneObject>> GetChildren() const;
  /// Depth first, inactive ones too.
  std::vector<Ref<SceneObject>> GetSelfAndDescendants() const;
  /// By a path of names, in which "." and ".." may stand. Finds inactive objects too.
  Ref<SceneObject> Find(std::string_view path) const;

  int GetSiblingIndex() const;
  /// An index out of range counts as the nearest end.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  /// Grows whenever any object is added, removed, re-parented, reordered, activated or deactivated, or gains or loses
  /// a component, or one is enabled or disabled. For caches of the hierarchy's shape.
  static uint64_t GetStructureVersion();

  /// Its hooks have run when this returns. `prepare` may fill it in before they do.
  template <class T, class F>
  T& AddComponent(F prepare) {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    prepare(added);
    Wake(added);
    return added;
  }
  template <class T>
  T& AddComponent() {
    return AddComponent<T>([](T&) {});
  }
  Component& AddComponent(const Type& type);
  template <class T>
  T& GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }

  /// `T` is a class or an interface, and subclasses match. Searches go depth first, this object first.
  template <class T>
  Ref<T> GetComponent() const {
    return First<T>(Scope::Self, Include::Inactive);
  }
  template <class T>
  bool HasComponent() const {
    return static_cast<bool>(GetComponent<T>());
  }
  template <class T>
  Ref<T> GetComponentInParent(Include include = Include::ActiveOnly) const {
    return First<T>(Scope::Parents, include);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
    return First<T>(Scope::Children, include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return All<T>(Scope::Self, Include::Inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Include include = Include::ActiveOnly) const {
    return All<T>(Scope::Parents, include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    return All<T>(Scope::Children, include);
  }
  /// The first one on each direct child, in order. Unless inactive ones are included, a child counts only while it is
  /// active in the scene, so an inactive object has none.
  template <class T>
  std::vector<Ref<T>> GetComponentsInImmediateChildren(Include include = Include::ActiveOnly) const {
    std::vector<Ref<T>> found;
    for (int i = 0; i < GetChildCount(); ++i) {
      const SceneObject& child = GetChild(i);
      if (include == Include::ActiveOnly && !child.IsActiveInHierarchy()) continue;
      if (const Ref<T> component = child.GetComponent<T>()) found.push_back(component);
    }
    return found;
  }
  Ref<Component> GetComponent(const Type& type) const;
  /// In order, without a copy: not for loops that call game code.
  std::span<const std::unique_ptr<Component>> ViewComponents() const { return _components; }

  /// Runs `OnVisible` or `OnInvisible` on this object's components. Called by its renderer.
  void NotifyVisibility(bool isVisible);

 private:
  friend class detail::Lifecycle;
  using Scope = detail::ComponentQuery::Scope;

  explicit SceneObject(std::string name);

  SceneObject* Parent() const { return static_cast<SceneObject*>(_parent); }
  void Attach(std::unique_ptr<Component> component);
  static void Wake(Component& component);
  /// Gives the first match; with a collector it goes on through all of them.
  void* Search(const detail::ComponentQuery& query, void* list, void (*collect)(void* list, void* match)) const;

  template <class T>
  Ref<T> First(Scope scope, Include include) const {
    return static_cast<T*>(Search({scope, include, &detail::ComponentQuery::Cast<T>}, nullptr, nullptr));
  }
  template <class T>
  std::vector<Ref<T>> All(Scope scope, Include include) const {
    std::vector<Ref<T>> found;
    Search({scope, include, &detail::ComponentQuery::Cast<T>}, &found,
           [](void* list, void* match) { static_cast<decltype(found)*>(list)->push_back(static_cast<T*>(match)); });
    return found;
  }

  std::string _name;
  std::string _tag;
  Layer _layer = Layer::Default;
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene = nullptr;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isDoomed = false;
  /// Its destruction has begun, and it cannot wake again.
  bool _isDying = false;
  /// Its own or an ancestor's teardown has begun, and it cannot be moved out.
  bool _isTearingDown = false;
};

}  // namespace engine
