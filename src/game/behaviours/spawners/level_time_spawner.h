#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelSpawner;

/// Refills a spot when its level is entered, once enough real time has passed. The spot is taken for as long as the
/// object has a child.
class LevelTimeSpawner : public Component {
  ENGINE_TYPE(LevelTimeSpawner);

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  std::string GetClockKey() const;

  // Settings
  PDPrefabReference _prefabReference;
  float _minutes = 0;
  int _maxInstances = 1;
  bool _useFifo = false;
  /// These four are the object's own, unless they are set.
  Ref<LevelSpawner> _spawner;
  Ref<PDSceneObject> _pdSceneObject;
  Ref<SceneObject> _spawnPosition;
  Ref<SceneObject> _spawnParent;
};

}  // namespace game
