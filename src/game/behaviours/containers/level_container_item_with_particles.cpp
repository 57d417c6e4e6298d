/*
 * Tilts a child of the item when a drag begins, and starts the sound and the particles once the
 * tilt is complete. The end of the drag stops both at once and turns the child back. Both
 * directions pass through Animate, and OnAnimate is the step a subclass extends, as the jug does
 * to show its liquid.
 */
#include "game/behaviours/containers/level_container_item_with_particles.h"

#include "engine/particles/particle_system.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {
constexpr float kTiltSeconds = 0.15f;
}

REGISTER_COMPONENT(LevelContainerItemWithParticles, LevelItem, _sprite, _particleSystem, _angle, _soundPlayer,
                   _soundName);
REGISTER_COMPONENT(LevelContainerItemWithParticlesAndLiquid, LevelContainerItemWithParticles, _liquid);

void LevelContainerItemWithParticles::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  OnBeginDragSpecific();
}

void LevelContainerItemWithParticles::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  Animate(false);
}

void LevelContainerItemWithParticles::Animate(bool isPouring) {
  if (!isPouring) {
    if (_soundPlayer) _soundPlayer->Stop();
    OnAnimate(false);
  }
  // Also drops the completion of a tilt still under way: a drag let go after 0.1 of the 0.15
  // seconds never reaches StartPouring.
  Tween::CancelAll(_sprite);
  Tween tilt = Tween::RotateLocal(_sprite, isPouring ? _angle : 0, kTiltSeconds);
  if (isPouring) tilt.OnComplete(this, &LevelContainerItemWithParticles::StartPouring);
}

void LevelContainerItemWithParticles::StartPouring() {
  if (_soundPlayer && !_soundName.empty()) _soundPlayer->Play(_soundName, true);
  OnAnimate(true);
}

void LevelContainerItemWithParticles::OnAnimate(bool isPouring) { _particleSystem->SetEmissionEnabled(isPouring); }

void LevelContainerItemWithParticlesAndLiquid::OnAnimate(bool isPouring) {
  LevelContainerItemWithParticles::OnAnimate(isPouring);
  _liquid->SetActive(isPouring);
}

}  // namespace game
