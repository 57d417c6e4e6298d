#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/behaviours/spawners/level_item_change_base.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

/// A tap replaces the item with another, or with a pack of others.
class LevelTransformableItemHandlerBase : public LevelItemChangeBase, public IPointerClickHandler {
  ENGINE_TYPE(LevelTransformableItemHandlerBase);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  /// The replacement, in the item's place. Null leaves the item as it is.
  virtual Ref<PDPrefab> TrySpawnImplement() = 0;

  Ref<LevelItem> _levelItem;

 private:
  // Settings
  bool _dontRestoreOnSceneLoad = false;
};

/// Always turns into the same template.
class LevelTransformableItemHandler : public LevelTransformableItemHandlerBase {
  ENGINE_TYPE(LevelTransformableItemHandler);

 protected:
  Ref<PDPrefab> TrySpawnImplement() override;

 private:
  // Settings
  PDPrefabReference _prefabReference;
};

/// Closes the drop areas among the object's direct children, and lets what lies on them fall.
void ShutChildDropAreas(const SceneObject& object);

}  // namespace game
