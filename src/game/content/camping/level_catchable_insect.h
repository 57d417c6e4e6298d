#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/level/items/level_simple_consumer_item_base.h"

namespace game {

struct LevelCatchableInsectPD {
  bool isInNet = false;
  /// Degrees.
  float zRotation = 0;

  ENGINE_RECORD(LevelCatchableInsectPD, isInNet, zRotation);
};

/// A butterfly or the like. Let go, it flies back up to its height instead of falling; a net can catch it.
class LevelCatchableInsect : public LevelSimpleConsumerItemBase {
  ENGINE_TYPE(LevelCatchableInsect);

 public:
  bool IsInNet = false;

  void AnimateToNet(SceneObject& catchPoint);
  void AnimateToFlightHeight();
  bool OverrideBasicDropBehavior() override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  /// In the world.
  float _flightYPosition = 3;
};

/// A net that catches each insect that it is swept over.
class LevelInsectNet : public LevelSimpleDragActionItemBase<LevelCatchableInsect> {
  ENGINE_TYPE(LevelInsectNet);

 protected:
  void OnTargetEnter(LevelCatchableInsect& insect) override;

 private:
  // Settings
  Ref<SceneObject> _catchPoint;
};

}  // namespace game
