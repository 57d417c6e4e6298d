#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// A larger target for a drop area: what is let go over this shape lands on that area.
class LevelDropAreaLinker : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelDropAreaLinker);

 public:
  Ref<LevelDropArea> GetDropArea() const { return _dropArea; }

 private:
  // Settings
  Ref<LevelDropArea> _dropArea;
};

}  // namespace game
