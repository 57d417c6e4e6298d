#pragma once

#include "game/behaviours/toggles/toggle_states.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// Has the item beside it, of whatever class, show its next sprite at each tap.
class LevelToggleableItemHandler : public Component, public SpriteToggleStates, public IHasPersistentData {
  ENGINE_TYPE(LevelToggleableItemHandler);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;

 private:
  void OnItemClick(LevelItem& item);
};

}  // namespace game
