#pragma once

#include "game/level/items/level_item.h"

namespace game {

class LevelSpawn;
class LevelSpawner;

/// A bag or a box that can be carried about, and hands out a copy when it is tapped.
class LevelSimpleSpawnerItem : public LevelItem {
  ENGINE_TYPE(LevelSimpleSpawnerItem);

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  /// Lets the new item hop out or fall.
  virtual void OnSpawn(LevelItem& item);
  virtual Ref<LevelSpawn> GetPrefab() { return _prefab; }

  // Settings
  /// These two are the object's own, unless they are set.
  Ref<SceneObject> _spawnPoint;
  Ref<LevelSpawner> _spawner;
  Ref<LevelSpawn> _prefab;
  int _maxInstances = 10;
  bool _useFifo = false;
  bool _isJump = false;
};

}  // namespace game
