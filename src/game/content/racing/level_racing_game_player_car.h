#pragma once

#include "engine/tween/tween.h"
#include "game/content/racing/level_racing_game_manager.h"

namespace game {

/// The player's car, at the foot of the road. It changes lanes, and crashes into whatever reaches it in its lane.
class LevelRacingGamePlayerCar : public Component {
  ENGINE_TYPE(LevelRacingGamePlayerCar);

 public:
  ENGINE_NESTED_ENUM(MoveType, None = 0, Left = 1, Right = 2);

  /// The x of the line through the two points at that height.
  static float GetXOnY(Vector2 start, Vector2 end, float y);

  void Init(LevelRacingGameManager& manager, const RacingLanes& lanes);
  /// Crashes when an obstacle is at the car, or passed it since the last frame.
  void UpdateGame();
  void Move(MoveType moveType);
  void SnapToMiddle();
  void StopTween();
  void Crash();

  int GetLane() const { return _currentPositionIndex; }
  bool IsMoving() const { return _isMoving; }

 private:
  static constexpr float kCrashDistance = 0.1f;
  static constexpr float kLaneChangeSeconds = 0.1f;

  std::array<float, 3> _positions{};
  int _currentPositionIndex = 1;
  Ref<LevelRacingGameManager> _manager;
  Tween _tweenId;
  bool _isMoving = false;
};

}  // namespace game
