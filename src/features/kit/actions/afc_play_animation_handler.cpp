/*
 * Plays the default or a named clip on the player that FindAnimation gives, and does nothing more
 * when there is none.
 */
#include "features/kit/actions/afc_play_animation_handler.h"

#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCPlayAnimationHandler, Component, _animation, PlayAnimation, PlayAnimationWithName);

void AFCPlayAnimationHandler::PlayAnimation() {
  if (const Ref<ClipPlayer> animation = FindAnimation()) animation->Play();
}

void AFCPlayAnimationHandler::PlayAnimationWithName(std::string name) {
  if (const Ref<ClipPlayer> animation = FindAnimation()) animation->PlayClip(name);
}

Ref<ClipPlayer> AFCPlayAnimationHandler::FindAnimation() {
  // A player found here is kept for later calls, while a failed search is tried again next time.
  if (!_animation) _animation = GetComponent<ClipPlayer>();
  if (!_animation) Utils::SystemLogError("animation is null!", this);
  return _animation;
}

}  // namespace mivo
