#include "game/content/cleaning/level_mop.h"

#include "engine/render/sprite.h"

namespace game {

REGISTER_COMPONENT(LevelMop, LevelSimpleDragActionItemCore, _heldSprite, _placedSprite);

void LevelMop::OnBeginDragInternal(const PointerEvent& event) {
  LevelSimpleDragActionItemBase::OnBeginDragInternal(event);
  SetSprite(_heldSprite);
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
