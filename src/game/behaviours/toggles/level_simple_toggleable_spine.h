/*
 * Joins the pose stepping of `SpineToggleStates` to a plain component: creation starts it at its
 * initial animation, and a click asks for the next pose.
 */
#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/behaviours/toggles/toggle_states.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// A fixture whose skeleton moves into its next pose at each tap.
class LevelSimpleToggleableSpine : public Component,
                                   public SpineToggleStates,
                                   public IPointerClickHandler,
                                   public IHasPersistentData {
  ENGINE_TYPE(LevelSimpleToggleableSpine);

 public:
  // The event is not looked at, so a click that arrives with `dragging` set moves the pose on as
  // well.
  void OnPointerClick(const PointerEvent&) override { ShowNextPose(); }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override { StartAtInitialAnimation(); }
};

}  // namespace game
