#pragma once

#include "engine/tween/tween.h"
#include "game/behaviours/drag_actions/effects/on_drag_effects.h"

namespace game {

/// Lets a part of the item trail behind on a spring, during a drag and for a while after it.
class LevelJigglePartItemHandler : public LevelOnDragItemHandlerBase {
  ENGINE_TYPE(LevelJigglePartItemHandler);

 private:
  void OnCreate() override;
  void OnBeginDrag() override;
  void OnEndDrag() override;
  Routine UpdatePart();

  // Settings
  Ref<SceneObject> _part;

  Vector2 _startingPartPosition;
  RoutineHandle _spring;
  RoutineHandle _stopTimer;
  Tween _return;
};

}  // namespace game
