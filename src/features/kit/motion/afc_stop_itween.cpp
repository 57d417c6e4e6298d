/*
 * Cancels the tweens of the object it is given, and does nothing for a null target or one with no
 * tween running.
 */
#include "features/kit/motion/afc_stop_itween.h"

#include "engine/tween/tween.h"

namespace mivo {

REGISTER_COMPONENT(AFCStopItween, Component, ForceStopIfRunning);

void AFCStopItween::ForceStopIfRunning(Ref<SceneObject> target) {
  if (target && Tween::IsAnyRunning(*target)) Tween::CancelAll(*target);
}

}  // namespace mivo
