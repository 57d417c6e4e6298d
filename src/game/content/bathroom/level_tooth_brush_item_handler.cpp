/*
 * Counts the characters under the brush, and scrubs and foams while there is at least one. The
 * first to enter starts the tween and the particles, later ones only raise the count, and the last
 * to leave stops both. ParticleSystemSetActive switches the foam alone and leaves the count and
 * the tween as they are.
 */
#include "game/content/bathroom/level_tooth_brush_item_handler.h"

#include "engine/particles/particle_system.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

namespace {

/// Above the finger, so that the brush is not hidden under it.
constexpr Vector2 kHeldOffset{0, 0.3f};
constexpr float kScrubX = -0.3f;
constexpr float kScrubSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(LevelToothBrushItemHandler, LevelDragActionItemHandlerCore, _movingObject, _particleSystem);

void LevelToothBrushItemHandler::OnCreate() {
  LevelDragActionCharacterAreaItemHandlerBase::OnCreate();
  GetMyLevelItem().SetFixedOffset(kHeldOffset);
  GetMyLevelItem().SetUseDragPositionOffset(false);
}

void LevelToothBrushItemHandler::OnTargetEnter(LevelCharacter&) {
  ++_targetsCounter;
  if (_isPlayingTween) return;
  _isPlayingTween = true;
  if (const auto orientation = GetMyLevelItem().GetOrientationHandler()) orientation->SetCustomRotation(0);
  Tween::MoveLocalX(_movingObject, kScrubX, kScrubSeconds).PingPong();
  _particleSystem->SetEmissionEnabled(true);
  _particleSystem->Play();
}

void LevelToothBrushItemHandler::OnTargetExit(Ref<LevelCharacter>, ExitReasonType) {
  if (--_targetsCounter > 0) return;
  LevelItem& brush = GetMyLevelItem();
  // The dragging orientation comes back only while the brush is still held; once let go, its
  // orientation is not touched here.
  if (const auto orientation = brush.GetOrientationHandler(); orientation && brush.IsDragging())
    orientation->SetOrientation(orientation->GetOrientationWhileDragging(), true);
  // An exit without an entry would leave -1, and the next head would then count as 0.
  _targetsCounter = 0;
  // The scrub has to be cancelled before the return starts: otherwise both would move the part,
  // and cancelling afterwards would stop the return too.
  Tween::CancelAll(*_movingObject);
  Tween::MoveLocal(_movingObject, {0, 0}, 0.1f);
  _isPlayingTween = false;
  _particleSystem->SetEmissionEnabled(false);
}

void LevelToothBrushItemHandler::ParticleSystemSetActive(bool value) {
  _particleSystem->SetEmissionEnabled(value);
  if (value) _particleSystem->Play();
}

}  // namespace game
