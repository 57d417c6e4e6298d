#pragma once

#include "game/behaviours/containers/level_box_item.h"

namespace game {

class LevelContainerArea;

/// A folding makeup table: open, its lights come on, its side shelves fold out, and the whole open outline takes
/// touches.
class LevelMakeupTable : public LevelBoxItem {
  ENGINE_TYPE(LevelMakeupTable);

 protected:
  void SyncState() override;

 private:
  // Settings
  Ref<SceneObject> _lights;
  std::vector<Ref<LevelContainerArea>> _sideContainerAreas;
};

}  // namespace game
