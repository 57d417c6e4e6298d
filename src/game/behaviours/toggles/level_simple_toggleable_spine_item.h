#pragma once

#include "game/behaviours/toggles/toggle_states.h"
#include "game/level/items/level_item.h"

namespace game {

/// An item whose skeleton moves into its next pose at each tap. The object of each pose carries its touch shape.
class LevelSimpleToggleableSpineItem : public LevelItem, public SpineToggleStates {
  ENGINE_TYPE(LevelSimpleToggleableSpineItem);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  void SetAnimation(int index, bool snap) override;
  bool BlendsTransitions() const override { return false; }
};

}  // namespace game
