#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/level/areas/special/marker_areas.h"

namespace game {

class LevelPlantBase;

/// Tips over the pots that it is dragged across, and sows its plant in the empty ones.
class LevelSeedPacket : public LevelSimpleDragActionItemBase<LevelPlantPotSeedingArea> {
  ENGINE_TYPE(LevelSeedPacket);

 protected:
  void OnTargetEnter(LevelPlantPotSeedingArea& area) override;
  void OnTargetExit(Ref<LevelPlantPotSeedingArea> area) override;

 private:
  void TiltTo(float angle);

  // Settings
  /// The child that tilts.
  Ref<SceneObject> _sprite;
  Ref<LevelPlantBase> _plantPrefab;

  std::vector<Ref<LevelPlantPotSeedingArea>> _potsBelow;
  Tween _tilt;
};

}  // namespace game
