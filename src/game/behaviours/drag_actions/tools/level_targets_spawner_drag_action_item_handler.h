#pragma once

#include "game/behaviours/drag_actions/level_drag_action_item_handler_base.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/special/marker_areas.h"

namespace game {

/// Fills the empty places of a targets area that the item is dragged onto, as a basket of flowers does a vase.
class LevelTargetsSpawnerDragActionItemHandler : public LevelDragActionItemHandlerBase<LevelTargetsArea> {
  ENGINE_TYPE(LevelTargetsSpawnerDragActionItemHandler);

 private:
  bool FilterTarget(ILevelConsumer& consumer) override;
  void OnTargetEnter(LevelTargetsArea& area) override;

  // Settings
  std::string _soundName;
  /// One for each place, in order. Places beyond the last stay empty.
  std::vector<PDPrefabReference> _prefabReferences;
};

}  // namespace game
