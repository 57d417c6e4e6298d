#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

struct LevelDigAreaPD {
  bool isInteractable = true;

  ENGINE_RECORD(LevelDigAreaPD, isInteractable);
};

/// Ground that a shovel digs. Saves whether it can still be dug.
class LevelDigArea : public LevelConsumerAreaBase, public IHasPersistentData {
  ENGINE_TYPE(LevelDigArea);

 public:
  bool IsInteractable() const { return _isInteractable; }
  /// One stroke of the shovel.
  virtual void OnShovelDig() = 0;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  /// Brings the looks in line with a restored state.
  virtual void OnSetPersistentData() {}

  bool _isInteractable = true;
};

}  // namespace game
