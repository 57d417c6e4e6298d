/*
 * Gives three small actions one entry, PerformAction, which the template's named calls reach as
 * well.
 */
#include "features/kit/actions/afc_object_actions.h"

#include "engine/ui/layout/layout.h"
#include "framework/utils/logging.h"
#include "framework/utils/timers.h"

namespace mivo {

REGISTER_COMPONENT(AFCForceUpdateCanvasesHandler, AFCMessageDrivenHandlerBase, ForceUpdateCanvases);
REGISTER_COMPONENT(AFCPositionToObjectPosition, AFCMessageDrivenHandlerBase, _target, SetPostion);
REGISTER_COMPONENT(AFCTimerHandler, AFCMessageDrivenHandlerBase, _duration, _onTimerComplete, StartTimer);

void AFCForceUpdateCanvasesHandler::PerformAction() { Layout::Flush(); }

void AFCPositionToObjectPosition::PerformAction() {
  if (!_target) return Utils::SystemLogError("_target is null!", this);
  // The position is copied once, so later moves of the target are not followed.
  GetObject().SetPosition(_target->GetPosition());
}

void AFCTimerHandler::PerformAction() {
  // Stopping the old timer keeps a single wait: with a duration of 2, acting at 0 s and at 1 s
  // completes once, at 3 s.
  _timer.Stop();
  _timer = Utils::SetTimer(*this, _duration, [this] { _onTimerComplete(); });
}

}  // namespace mivo
