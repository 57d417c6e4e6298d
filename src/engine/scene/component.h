#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/type.h"
#include "engine/scene/scene_object.h"

/// A component's line of reflection: see `REGISTER_TYPE`.
#define REGISTER_COMPONENT REGISTER_TYPE

namespace engine {

/// Where an object of a scene or template file comes from.
struct Origin {
  /// The same from build to build, as long as the object keeps its path in its file or has an "id".
  std::string objectId;
  /// The template that this object is the root of, or is placed from. Empty for any other object.
  std::string templatePath;
  bool isInScene = false;
};

/// A piece of behaviour on a scene object. Data may set `_enabled`, and call `SetEnabled`.
class Component : public Reflected {
  ENGINE_TYPE(Component);

 public:
  SceneObject& GetObject() const { return *_object; }
  const std::string& GetName() const { return _object->GetName(); }
  std::string Describe() const override;

  /// A disabled component gets no frames and no pointer events. Its routines and tweens go on.
  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool isEnabled);
  /// True from `OnActivate` until `OnDeactivate`.
  bool IsActiveAndEnabled() const { return _isLive; }
  /// True from the start of `OnCreate`.
  bool IsCreated() const { return _isCreated; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs the first step at once. The routine ends when the object is deactivated; on an object that is not active,
  /// nothing starts.
  RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
  /// Stops what the handle names, starts this in its place, and has the handle name it.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const {
    return _object->GetComponent<T>();
  }
  template <class T>
  bool HasComponent() const {
    return _object->HasComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInParent(Include include = Include::ActiveOnly) const {
    return _object->GetComponentInParent<T>(include);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Include include = Include::ActiveOnly) const {
    return _object->GetComponentInChildren<T>(include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return _object->GetComponents<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
    return _object->GetComponentsInChildren<T>(include);
  }

 protected:
  /// When a scene or template file has been read, with all settings in place and nothing awake yet; not on clones.
  /// For settings that follow from the file itself. A `DataError` thrown here fails the load.
  virtual void OnAuthored(const Origin&) {}
  /// Once, when the object is first active, also if this component is disabled.
  virtual void OnCreate() {}
  /// Whenever it becomes both enabled and active.
  virtual void OnActivate() {}
  /// Once, before its first frame, and after the `OnCreate` of everything that came with it.
  virtual void OnStart() {}
  virtual void OnDeactivate() {}
  /// Last of all, if `OnCreate` ran.
  virtual void OnTeardown() {}

  /// Also once with false, just after creation.
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppQuit() {}
  /// When the object's renderer enters or leaves the view of the cameras.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}
  /// After the object or one of its ancestors got another parent. Only for a component that was created.
  virtual void OnParentChanged() {}
  /// After a direct child came, went or changed its place. Only for a component that was created.
  virtual void OnChildrenChanged() {}

 private:
  friend class detail::Lifecycle;
  friend class SceneObject;

  // Override these freely. They are private so that no override calls them: reaching one tells the engine that the
  // class has no such hook, and it is never called again.
  virtual void OnFrame() { _hasFrameHook = false; }
  virtual void OnLateFrame() { _hasLateFrameHook = false; }

  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _isCreated = false;
  bool _isInCreate = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isDoomed = false;
  bool _isTornDown = false;
  bool _hasRoutines = false;
  bool _hasFrameHook = true;
  bool _hasLateFrameHook = true;
  bool _isQueuedForStart = false;
  bool _isListedForFrame = false;
  bool _isListedForLateFrame = false;
};

}  // namespace engine
