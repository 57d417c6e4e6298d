#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace engine::detail {

/// The one place that changes the shape of the hierarchy and runs the components' hooks. Any hook may change the
/// hierarchy again, so every walk here goes over a copy and tests each component's state when it reaches it.
/// Nothing is freed while a hook is running.
class Lifecycle {
 public:
  // Inert objects, as files and clones start out.
  static std::unique_ptr<SceneObject> NewInert(std::string name);
  static SceneObject& AddInertChild(SceneObject& parent, std::string name);
  static Component& AddInertComponent(SceneObject& object, const Type& type);
  static std::unique_ptr<SceneObject> Clone(const SceneObject& original);
  static void NotifyAuthored(Component& component, const Origin& origin) { component.OnAuthored(origin); }

  // Into a scene.
  static SceneObject& Place(std::unique_ptr<SceneObject> inert, const Placement& placement);
  static void Populate(Scene& scene, std::unique_ptr<SceneObject> holderOfRoots);

  // Within the scenes.
  static void Move(SceneObject& object, Scene* scene, SceneObject* parent, bool keepWorldPose);
  static int GetSiblingIndex(const SceneObject& object);
  static void SetSiblingIndex(SceneObject& object, int index);
  static void RefreshActivity(SceneObject& object);
  /// Runs whichever hooks bring the component in line with its own and its object's flags.
  static void Sync(Component& component);

  // Out of them.
  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  static void DestroyDoomed();
  /// Empties them in this order, and again whenever a teardown has put something into one.
  static void DestroyAllIn(const std::vector<Ref<Scene>>& scenes);

  // The frame and the app.
  static void RunStarts();
  static void RunFrame();
  static void RunLateFrame();
  static void NotifyPause(bool isPaused);
  static void NotifyQuit();
  static void NotifyVisibility(SceneObject& object, bool isVisible);

  static inline uint64_t structureVersion = 1;
  /// Counts a change of structure at this object, which its ancestors' branches hold too.
  static void Changed(SceneObject* object);
  static uint64_t GetBranchVersion(const SceneObject& object);
  static void Forget(const SceneObject& object);

 private:
  using Components = std::vector<Ref<Component>>;
  using Hook = void (Component::*)();

  static void Call(Component& component, Hook hook);
  static void NotifyOwn(SceneObject& object, Hook hook);
  static void Collect(const SceneObject& object, Components& components);
  static Components CollectAwake();

  static void Enter(SceneObject& object, Scene* scene);
  static void UpdateActivityFlags(SceneObject& object, Components& affected, bool isUnderAChange = false);
  static void SyncAll(const Components& components);
  static void Enlist(Component& component);
  static void RunHook(Components& list, Hook hook, bool Component::* hasHook, bool Component::* isListed);

  static void CloneShape(const SceneObject& original, SceneObject& copy, CloneMap& map);
  static void CloneSettings(const SceneObject& original, SceneObject& copy, const CloneMap& map);

  static void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
  static void MarkTearingDown(SceneObject& object);
  static void TearDown(Component& component);
  static void Free(SceneObject& object);
};

/// Does the loads and unloads that were asked for.
void RunSceneRequests();
void DestroyAllScenes();

}  // namespace engine::detail
