#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// Saves the parent and the place of something that is no level item.
class LevelTransformPDHandler : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelTransformPDHandler);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;
};

}  // namespace game
