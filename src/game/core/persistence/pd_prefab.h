#pragma once

#include "game/core/persistence/pd_scene_object.h"

namespace game {

/// On the root of a template whose copies are saved: tells which template to spawn again, and lists its persistent
/// parts in a fixed order. Both follow from the template's file, so it needs no settings.
class PDPrefab : public Component {
  ENGINE_TYPE(PDPrefab);

 public:
  /// The guids of one copy's parts.
  struct SceneData {
    std::vector<std::string> sceneObjects;

    ENGINE_RECORD(SceneData, sceneObjects);
  };

  static inline StaticEvent<PDPrefab&> OnPrefabRuntimeSpawnAction;
  Event<> OnRuntimeSpawnAction;
  /// Just before a load destroys this object because the save no longer holds it.
  Event<> OnBeforeDestroyOnSceneLoadAction;

  /// False for one that the scene placed.
  bool isRuntimeSpawn = false;

  const std::string& GetPrefabGuid() const { return _prefabGuid; }
  /// A runtime copy without a template guid is not saved.
  void ClearGuid() { _prefabGuid.clear(); }

  /// Those on this object and below it, but not in the templates placed inside. One that was destroyed keeps its place.
  const std::vector<Ref<PDSceneObject>>& GetSceneObjects() const { return _sceneObjects; }
  /// The JSON text of a `SceneData`.
  std::string GetSceneObjectsData();
  void SetSceneObjectsData(const SceneData& sceneData);
  void EnsureSceneObjectGuids();
  void ClearSceneObjectGuids();

  void OnRuntimeSpawn();
  void OnBeforeDestroyOnSceneLoad() { OnBeforeDestroyOnSceneLoadAction(); }

 private:
  void OnAuthored(const Origin& origin) override;
  void CollectParts(const SceneObject& object);

  // Settings
  std::string _prefabGuid;
  std::vector<Ref<PDSceneObject>> _sceneObjects;
};

}  // namespace game
