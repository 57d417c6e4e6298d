/*
 * Compares the clock with the creation time on every frame, so a changed duration counts from the
 * next frame on.
 */
#include "game/core/utils/destroy_timer.h"

#include "game/core/utils/objects.h"

namespace game {

REGISTER_COMPONENT(DestroyTimer, Component, _duration);

void DestroyTimer::OnFrame() {
  if (Time::GetTime() > _timeOnCreate + _duration) WenzoUtils::DestroyGeneric(GetObject());
}

}  // namespace game
