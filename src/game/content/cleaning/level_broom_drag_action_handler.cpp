/*
 * Swings a broom to and fro with dust and sound for as long as it is over a floor. Entering a
 * floor starts Sweep, whose tween callbacks call it again for the other side, and leaving the
 * floor cancels the chain.
 */
#include "game/content/cleaning/level_broom_drag_action_handler.h"

#include "engine/particles/particle_system.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {

constexpr float kDustX = 0.45f;
constexpr float kSwingAngle = 5;
constexpr float kSwingSeconds = 0.15f;

}  // namespace

REGISTER_COMPONENT(LevelBroomDragActionHandler, LevelDragActionItemHandlerCore, _parentForAnimation, _particleSystem,
                   _soundPlayer);

void LevelBroomDragActionHandler::OnTargetEnter(LevelFloorArea&) { Sweep(true); }

void LevelBroomDragActionHandler::Sweep(bool isLeftStroke) {
  SceneObject& dust = _particleSystem->GetObject();
  dust.SetLocalPosition({isLeftStroke ? -kDustX : kDustX, 0});
  dust.SetLocalRotation(isLeftStroke ? 135 : 0);
  _particleSystem->Play();
  _soundPlayer->Play(isLeftStroke ? "Broom_1" : "Broom_2");
  // Out to 5 degrees and back takes 0.15 seconds each way, so a left and a right stroke last 0.6
  // seconds together. _swing must hold whichever tween is running, or OnTargetExit couldn't stop
  // it.
  _swing = Tween::RotateLocal(_parentForAnimation, isLeftStroke ? -kSwingAngle : kSwingAngle, kSwingSeconds)
               .OnComplete(this, [this, isLeftStroke] {
                 _swing =
                     Tween::RotateLocal(_parentForAnimation, 0, kSwingSeconds).OnComplete(this, [this, isLeftStroke] {
                       Sweep(!isLeftStroke);
                     });
               });
}

void LevelBroomDragActionHandler::OnTargetExit(Ref<LevelFloorArea>, ExitReasonType) {
  _swing.Cancel();
  _swing = Tween::RotateLocal(_parentForAnimation, 0, 0.1f);
}

}  // namespace game
