/*
 * Plays one stroke when the shovel enters diggable ground: the sprite lifts and comes down, and
 * only then does Dig strike the area held in _currentDigArea and tilt the sprite. Leaving clears
 * that reference and cancels the stroke, so an early exit digs nothing.
 */
#include "game/content/digging/level_shovel.h"

#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

REGISTER_COMPONENT(LevelShovel, LevelSimpleDragActionItemCore, _sprite);

void LevelShovel::OnTargetEnter(LevelDigArea& area) {
  if (!area.IsInteractable()) return;
  _currentDigArea = area;
  Animate(true);
}

void LevelShovel::OnTargetExit(Ref<LevelDigArea> /*area*/) {
  _currentDigArea = nullptr;
  Animate(false);
  // An exit that comes with the end of the drag skips ForceStand; reading the flag also resets it.
  if (std::exchange(_isEndDrag, false)) return;
  if (const Ref<LevelItemOrientationHandler> orientation = GetOrientationHandler()) orientation->ForceStand(false);
}

void LevelShovel::OnBeginDragInternal(const PointerEvent& event) {
  _isEndDrag = false;
  LevelSimpleDragActionItemBase::OnBeginDragInternal(event);
}

void LevelShovel::OnEndDragInternal(const PointerEvent& event) {
  // Set before the base call, so that an exit raised within it sees the flag.
  _isEndDrag = true;
  LevelSimpleDragActionItemBase::OnEndDragInternal(event);
}

void LevelShovel::Animate(bool isOn) {
  if (!isOn) {
    // Dig's last step empties _tween, so leaving after a whole stroke stops here and does not
    // start the return moves again.
    if (_tween.GetId() == 0) return;
    _tween.Cancel();
    Tween::MoveLocalY(_sprite, 0, kStrokeSeconds);
    Tween::RotateLocal(_sprite, 0, kStrokeSeconds);
    return;
  }
  // Up and down take 0.25 seconds each, so the dig lands half a second after entry.
  _tween = Tween::MoveLocalY(_sprite, kLiftHeight, kStrokeSeconds).OnComplete(this, [this] {
    _tween = Tween::MoveLocalY(_sprite, 0, kStrokeSeconds).OnComplete(this, &LevelShovel::Dig);
  });
}

void LevelShovel::Dig() {
  if (_currentDigArea) _currentDigArea->OnShovelDig();
  _tween = Tween::RotateLocal(_sprite, kDigAngle, kStrokeSeconds).OnComplete(this, [this] {
    _tween = {};
    Tween::RotateLocal(_sprite, 0, kStrokeSeconds);
  });
}

}  // namespace game
