/*
 * Steers a sword by two kinds of area. Entering the space around a pinata turns the object toward
 * it, and entering a body area after that counts as a hit. Leaving the space stops the aiming and
 * turns the object back to zero.
 */
#include "game/behaviours/drag_actions/pinata/level_drag_action_pinata_sword_item_handler.h"

namespace game {

namespace {
constexpr float kTurnSeconds = 0.2f;
}

REGISTER_COMPONENT(LevelDragActionPinataSwordItemHandler, LevelDragActionItemHandlerCore);

void LevelDragActionPinataSwordItemHandler::OnTargetEnter(LevelPinataArea& area) {
  if (_currentPinata) {
    if (!area.IsAreaOfPiniata()) area.OnHit();
  } else if (area.IsAreaOfPiniata()) {
    _currentPinata = area;
    RestartRoutine(_aim, LookAtPiniata(area.GetObject().GetPosition()));
  } else {
    Log::Info("Error in Pinata, cant hit before entering the area");
  }
}

void LevelDragActionPinataSwordItemHandler::OnTargetExit(Ref<LevelPinataArea> area, ExitReasonType) {
  if (area != _currentPinata) return;
  _currentPinata = nullptr;
  _aim.Stop();
  TurnTo(0);
}

Routine LevelDragActionPinataSwordItemHandler::LookAtPiniata(Vector2 pinataPosition) {
  TurnTo(GetAngleTo(pinataPosition));
  // Waits until the turn is over, or the tween and the loop below would both set the rotation.
  co_await Seconds(kTurnSeconds);
  while (true) {
    GetObject().SetRotation(GetAngleTo(pinataPosition));
    co_await NextFrame();
  }
}

float LevelDragActionPinataSwordItemHandler::GetAngleTo(Vector2 position) const {
  const Vector2 direction = position - GetObject().GetPosition();
  // Zero degrees is straight up and angles grow counterclockwise: direction (0, 1) gives 0, (-1,
  // 0) gives 90 and (1, 0) gives -90.
  return std::atan2(-direction.x, direction.y) * kRadiansToDegrees;
}

void LevelDragActionPinataSwordItemHandler::TurnTo(float degrees) {
  _turn.Cancel();
  _turn = Tween::Rotate(this, degrees, kTurnSeconds);
}

}  // namespace game
