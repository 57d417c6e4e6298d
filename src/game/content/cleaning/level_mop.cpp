#include "game/content/cleaning/level_mop.h"

#include "engine/render/sprite.h"

namespace game {

namespace {

/// Its strands under the finger: a child points at the puddle, not at where the strands would be from a grip on the
/// handle.
constexpr Vector2 kHeldOffset{0, -0.2f};

}  // namespace

REGISTER_COMPONENT(LevelMop, LevelSimpleDragActionItemCore, _heldSprite, _placedSprite);

void LevelMop::OnCreate() {
  LevelSimpleDragActionItemBase::OnCreate();
  SetUseDragPositionOffset(false);
}

void LevelMop::OnBeginDragInternal(const PointerEvent& event) {
  LevelSimpleDragActionItemBase::OnBeginDragInternal(event);
  SetSprite(_heldSprite);
  // After the sprite, which gives a short item its usual lift.
  SetFixedOffset(kHeldOffset);
}

void LevelMop::OnEndDragInternal(const PointerEvent& event) {
  LevelSimpleDragActionItemBase::OnEndDragInternal(event);
  SetSprite(_placedSprite);
}

void LevelMop::OnTargetEnter(LevelPuddle& puddle) {
  SetSprite(_placedSprite);
  puddle.FadeOut();
}

void LevelMop::OnTargetExit(Ref<LevelPuddle> puddle) {
  SetSprite(_heldSprite);
  if (puddle) puddle->PauseFadeOut();
}

}  // namespace game
