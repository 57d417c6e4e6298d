#pragma once

#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/scene_object_map.h"

namespace game {

/// A component whose state outlasts its scene. Its object also needs a `PDSceneObject`.
///
///     PersistentData LevelDoor::GetPersistentData() { return PDUtils::AddData({}, LevelDoorPD{_isOpen}); }
///
///     void LevelDoor::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
///       if (const auto saved = PDUtils::TryGetData<LevelDoorPD>(allData)) SetOpen(saved->isOpen);
///     }
///
/// A subclass passes its base's records in place of the `{}`.
class IHasPersistentData {
 public:
  virtual ~IHasPersistentData() = default;

  virtual PersistentData GetPersistentData() = 0;
  /// `allData` may hold the records of the object's other components too, and may lack this one's: it then keeps its
  /// state. `sceneObjects` resolves the guids in them.
  virtual void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) = 0;
};

}  // namespace game
