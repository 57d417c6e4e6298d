#pragma once

#include "game/behaviours/doors/level_spine_door.h"

namespace game {

/// A drawer that a tap slides out or in. Unlike a door it tells of its new state at once, either way, and rests on the
/// last frame of its slide.
class LevelSpineDrawer : public LevelSpineDoor {
  ENGINE_TYPE(LevelSpineDrawer);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Slide();
  void FinishSlide();
};

}  // namespace game
