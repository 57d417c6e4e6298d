#pragma once

#include "game/game.h"

namespace game {

class LevelItem;

/// Has the last word on where the item on its object goes in each frame of a drag.
class LevelItemDragPositionHandlerBase : public Component {
  ENGINE_TYPE(LevelItemDragPositionHandlerBase);

 protected:
  void OnCreate() override;
  virtual Vector2 OverrideDragPosition(Vector2 position) = 0;

  Ref<LevelItem> _levelItem;
};

}  // namespace game
