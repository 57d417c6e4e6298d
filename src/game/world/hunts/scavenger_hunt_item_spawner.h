#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/world/hunts/scavenger_hunt_type_data.h"

namespace game {

class ScavengerHuntTypeHandler;

struct ScavengerHuntItemSpawnerPD {
  std::string gameGuid;
  std::string prefabGuid;

  ENGINE_RECORD(ScavengerHuntItemSpawnerPD, gameGuid, prefabGuid);
};

/// A hiding place of a hunt. While a game runs, it makes the item that the game hid here, and makes it again when that
/// one leaves the level.
class ScavengerHuntItemSpawner : public Component, public IHasPersistentData {
  ENGINE_TYPE(ScavengerHuntItemSpawner);

 public:
  int GetSpawnerId() const { return _spawnerID; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPrePostInit();
  void OnBeforeDestroyGameItem(const std::string& prefabGuid);
  void SpawnIfNeeded();

  // Settings
  ScavengerHuntType _scavengerHuntType = ScavengerHuntType::None;
  int _spawnerID = 0;
  /// Becomes the item's parent, and its drop area if it is one.
  Ref<SceneObject> _parentToSpawnUnder;
  /// Where the item appears; the spawner's own place without it.
  Ref<SceneObject> _positionTransform;

  Shared<ScavengerHuntTypeHandler> _handler;
  /// The game and the template that it last served.
  std::string _gameGuid;
  std::string _prefabGuid;
};

}  // namespace game
