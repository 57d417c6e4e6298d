/*
 * Runs one trip per tap as two tweens: out to the vanishing point, then, after a jump to the left,
 * back to the tower.
 */
#include "game/content/toys/level_gifts_train.h"

#include "engine/tween/tween.h"

namespace game {

REGISTER_COMPONENT(LevelGiftsTrain, Component);

namespace {

constexpr float kLeaveSeconds = 4;
constexpr float kAwaySeconds = 4;
constexpr float kReturnSeconds = 3;

}  // namespace

void LevelGiftsTrain::OnPointerClick(const PointerEvent& event) {
  if (event.dragging || _isMoving) return;
  StartCircleAround();
}

void LevelGiftsTrain::StartCircleAround() {
  // Holds for the whole trip, 4 + 4 + 3 = 11 seconds, in which taps are ignored.
  _isMoving = true;
  Tween::MoveX(this, VANISH_X_POSITION, kLeaveSeconds).With(Ease::InQuart).OnComplete(this, [this] {
    ReturnWithPresent();
  });
}

void LevelGiftsTrain::ReturnWithPresent() {
  GetObject().SetPosition3D({BEFORE_TOWER_X_POSITION, GetObject().GetPosition().y, 0});
  Tween::MoveX(this, TOWER_X_POSITION, kReturnSeconds)
      .Delay(kAwaySeconds)
      .With(Ease::OutQuart)
      .OnComplete(this, [this] { _isMoving = false; });
}

}  // namespace game
