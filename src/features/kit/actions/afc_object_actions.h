#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

// Small actions on the screen's own objects, each at its call type's moment or when called.
namespace mivo {

/// Brings every canvas and layout up to date at once, so that what follows reads settled positions.
class AFCForceUpdateCanvasesHandler : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCForceUpdateCanvasesHandler);

 public:
  void PerformAction() override;
  void ForceUpdateCanvases() { PerformAction(); }
};

/// Moves its object to where `_target` is in the world.
class AFCPositionToObjectPosition : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCPositionToObjectPosition);

 public:
  void PerformAction() override;
  void SetPostion() { PerformAction(); }

 private:
  // Settings
  Ref<SceneObject> _target;
};

/// Runs `_onTimerComplete` `_duration` seconds after it acts. Acting again starts the wait over.
class AFCTimerHandler : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCTimerHandler);

 public:
  void PerformAction() override;
  void StartTimer() { PerformAction(); }

 private:
  // Settings
  float _duration = 0;
  CallList _onTimerComplete;

  RoutineHandle _timer;
};

}  // namespace mivo
