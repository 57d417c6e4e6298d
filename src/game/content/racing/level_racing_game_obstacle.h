#pragma once

#include "game/content/racing/level_racing_game_manager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Something that comes down one lane of the racing game towards the car, growing as it nears: a still obstacle, or
/// an oncoming car at half the road's speed.
class LevelRacingGameObstacle : public Component {
  ENGINE_TYPE(LevelRacingGameObstacle);

 public:
  int LaneIndex = 0;
  bool IsCar = false;

  void Init(LevelRacingGameManager& manager, int laneIndex, const RacingLanes& lanes, bool isCar, float speed);
  /// Where it was before its last step, in the game's space.
  Vector2 GetPreviousLocalPosition() const { return _previousLocalPosition; }

 private:
  static constexpr float kStartScale = 0.3f;
  static constexpr float kEndScale = 1.1f;
  static constexpr float kRunDistance = 7.5f;

  void OnTeardown() override;
  void OnStep();
  void OnArrived();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;

  Ref<LevelRacingGameManager> _manager;
  Vector2 _previousLocalPosition;
  Vector2 _localPosition;
};

}  // namespace game
