#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelDoor;
class LevelDropArea;

/// Keeps a door shut until every one of its slots holds something, and then opens it.
class LevelDoorUnlocker : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelDoorUnlocker);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnSlotChanged();

  // Settings
  bool _lockItemsOnceInside = false;
  bool _onceUnlockedKeepUnlocked = false;
  Ref<LevelDoor> _door;
  std::vector<Ref<LevelDropArea>> _dropAreas;

  bool _isUnlocked = false;
};

}  // namespace game
