#pragma once

#include "game/behaviours/toggles/toggle_states.h"
#include "game/level/items/level_item.h"

namespace game {

/// An item that shows its next sprite at each tap.
class LevelSimpleToggleableItem : public LevelItem, public SpriteToggleStates {
  ENGINE_TYPE(LevelSimpleToggleableItem);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
};

}  // namespace game
