/*
 * Tilts the paddle's sprite while it rests in a LevelPaddleArea: at once when the level starts
 * with it there, and with a short tween when it lands there later. The area in turn accepts
 * nothing but paddles.
 */
#include "game/content/lake/level_paddle.h"

#include "engine/tween/tween.h"

namespace game {

REGISTER_COMPONENT(LevelPaddle, LevelItem, _sprite);
REGISTER_COMPONENT(LevelPaddleArea, LevelSingleCenteredItemDropArea);

void LevelPaddle::OnKayakSetActive(bool value, bool snap) {
  const float angle = value ? kSlotAngle : 0;
  if (snap) {
    _sprite->SetLocalRotation(angle);
  } else {
    Tween::RotateLocal(_sprite, angle, kTiltSeconds);
  }
}

void LevelPaddle::OnLevelPostInit() {
  LevelItem::OnLevelPostInit();
  if (!GetCurrentDropArea().Is<LevelPaddleArea>()) return;
  SyncIsFlippedState();
  OnKayakSetActive(true, true);
}

void LevelPaddle::OnBeginLand(Ref<LevelDropArea> area) {
  LevelItem::OnBeginLand(area);
  if (area.Is<LevelPaddleArea>()) OnKayakSetActive(true, false);
}

void LevelPaddle::TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) {
  // The flip is settled before the base class starts the move into place.
  SyncIsFlippedState();
  LevelItem::TweenToProperPositionOnDropArea(position, area, useJump);
}

bool LevelPaddleArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleCenteredItemDropArea::CanConsumeItem(item) && Ref<LevelItem>(item).Is<LevelPaddle>();
}

}  // namespace game
