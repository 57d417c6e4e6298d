#pragma once

#include "game/game.h"

namespace engine {
struct PointerEvent;
}

namespace game {

class LevelWaterArea;

/// An item that does something of its own while it is dragged through water, as a swimmer or a kayak does.
class IHasDragBehaviorInsideWaterArea {
 public:
  virtual ~IHasDragBehaviorInsideWaterArea() = default;

  virtual void OnBeginDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) = 0;
  virtual void OnEndDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) = 0;
  virtual void OnGettingOutOfWater(Ref<LevelWaterArea> waterArea) = 0;
};

}  // namespace game
