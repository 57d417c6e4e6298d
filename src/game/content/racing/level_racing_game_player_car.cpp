/*
 * Keeps the car in one of three lane positions and checks it against the obstacles. Init works out
 * the x of each lane at the car's own height, which stays the same from then on. Move slides
 * between those positions, and a crash goes to the manager, whose reset calls SnapToMiddle.
 */
#include "game/content/racing/level_racing_game_player_car.h"

#include "engine/render/renderer.h"
#include "game/content/racing/level_racing_game_obstacle.h"

namespace game {

namespace {

float DistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
  const Vector2 step = to - from;
  const float lengthSquared = LengthSquared(step);
  // The share of the step at which it is nearest to the point, held within the ends. From y 0.5 to
  // -0.5 with the point at 0 it is 0.5, so the distance is 0 although both ends are 0.5 away. A
  // step of no length counts as its start, which avoids dividing by zero.
  const float along = lengthSquared > 0 ? std::clamp(Dot(point - from, step) / lengthSquared, 0.0f, 1.0f) : 0;
  return Distance(point, from + step * along);
}

}  // namespace

REGISTER_COMPONENT(LevelRacingGamePlayerCar, Component);

float LevelRacingGamePlayerCar::GetXOnY(Vector2 start, Vector2 end, float y) {
  // The two points must differ in height, as their difference is the divisor.
  return start.x + (y - start.y) * ((end.x - start.x) / (end.y - start.y));
}

void LevelRacingGamePlayerCar::Init(LevelRacingGameManager& manager, const RacingLanes& lanes) {
  _manager = &manager;
  const float y = GetObject().GetLocalPosition().y;
  for (size_t lane = 0; lane < lanes.size(); ++lane) _positions.at(lane) = GetXOnY(lanes[lane][0], lanes[lane][1], y);
  GetObject().SetLocalPosition({_positions.at(1), y});
  _currentPositionIndex = 1;
  GetComponent<Renderer>()->SetSortingOrder(LevelRacingGameManager::GetSortingOrderFromYPosition(y));
}

void LevelRacingGamePlayerCar::UpdateGame() {
  const Vector2 car(GetObject().GetLocalPosition());
  for (const Ref<LevelRacingGameObstacle>& obstacle : _manager->Obstacles) {
    // Along the whole of its last step, so that a fast obstacle cannot jump over the car between two frames.
    const Vector2 now(obstacle->GetObject().GetLocalPosition());
    // Must leave the loop at once, because the crash empties the list being walked.
    if (DistanceToSegment(car, obstacle->GetPreviousLocalPosition(), now) < kCrashDistance) return Crash();
  }
}

void LevelRacingGamePlayerCar::Move(MoveType moveType) {
  if (_isMoving) return;
  int index = _currentPositionIndex;
  switch (moveType) {
    case MoveType::Right:
      if (index + 1 == Count(_positions)) return;
      ++index;
      break;
    case MoveType::Left:
      if (index == 0) return;
      --index;
      break;
    default: return Log::Error("No case found for moveType[{}]", moveType);
  }
  // The new lane counts from here on, before the slide has ended.
  _currentPositionIndex = index;
  StopTween();
  _isMoving = true;
  _tweenId = Tween::MoveLocalX(GetObject(), _positions.at(index), kLaneChangeSeconds).OnComplete(this, [this] {
    _isMoving = false;
  });
}

void LevelRacingGamePlayerCar::SnapToMiddle() {
  // A slide still running would pull the car away from the middle again.
  StopTween();
  _currentPositionIndex = 1;
  GetObject().SetLocalPosition({_positions.at(1), GetObject().GetLocalPosition().y});
}

void LevelRacingGamePlayerCar::StopTween() {
  if (_tweenId.GetId() == 0) return;
  _tweenId.Cancel();
  _tweenId = {};
  // Cleared here too, since Move refuses everything while it is set.
  _isMoving = false;
}

void LevelRacingGamePlayerCar::Crash() { _manager->GameOver(); }

}  // namespace game
