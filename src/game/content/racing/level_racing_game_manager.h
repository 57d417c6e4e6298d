#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/game.h"

namespace engine {
class WorldText;
}

namespace game {

class LevelRacingGameInfoCover;
class LevelRacingGameMoveButton;
class LevelRacingGameObstacle;
class LevelRacingGamePlayButton;
class LevelRacingGamePlayerCar;
class LevelRacingGameRoad;

struct LevelRacingGameManagerPD {
  std::vector<float> scores = {};
  ENGINE_RECORD(LevelRacingGameManagerPD, scores);
};

/// The bottom and the top end of one lane, in the game's own space.
using RacingLane = std::array<Vector2, 2>;
using RacingLanes = std::array<RacingLane, 3>;

/// A little arcade game on a screen: a car drives up a three-lane road and dodges what comes down it. The time that it
/// lasts is the score, and the three best are kept. While nobody plays, it plays itself, with the best times shown.
class LevelRacingGameManager : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelRacingGameManager);

 public:
  /// What is lower on the screen is drawn in front.
  static int GetSortingOrderFromYPosition(float y);

  /// A real game, never the demo.
  bool IsGameRunning = false;
  /// The live obstacles, oldest first.
  std::vector<Ref<LevelRacingGameObstacle>> Obstacles;

  void RestartGame(bool isAutoPlay);
  void GameOver();
  void OnPlayerCrashed() { GameOver(); }
  void OnObstacleDestroy(LevelRacingGameObstacle& obstacle);
  bool TrySpawnObstacle(bool isCar);

  const std::vector<float>& GetScores() const { return _scores; }
  float GetTimer() const { return _timer; }
  float GetCurrentSpeed() const;
  const RacingLanes& GetLanes() const { return _lanes; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLevelPostInit();
  void Init();
  void InitPoints(bool destroyTransforms);
  void ResetGame();
  void EnterScore(float time);
  void SpawnObstacleIfDue();
  void MoveAtRandomIfDue();

  // Settings
  Ref<LevelRacingGameObstacle> _obstaclePrefab;
  Ref<LevelRacingGameObstacle> _carPrefab;
  Ref<LevelRacingGamePlayerCar> _playerCar;
  Ref<LevelRacingGameRoad> _road;
  Ref<LevelRacingGamePlayButton> _playButton;
  Ref<LevelRacingGameInfoCover> _gameInfo;
  std::vector<Ref<LevelRacingGameMoveButton>> _moveButtons;
  Ref<SceneObject> _gameplayParent;
  Ref<WorldText> _timerText;
  Ref<SceneObject> _bottomLeftPoint;
  Ref<SceneObject> _bottomMiddlePoint;
  Ref<SceneObject> _bottomRightPoint;
  Ref<SceneObject> _topLeftPoint;
  Ref<SceneObject> _topMiddlePoint;
  Ref<SceneObject> _topRightPoint;
  /// The road's speed at each step, and the seconds of play after which the next step begins.
  std::vector<float> _speeds = {5, 7, 10};
  std::vector<float> _speedChangeTimes = {10, 30};

  RacingLanes _lanes{};
  float _nextObstacleSpawnTime = 0;
  float _nextAutoPlayMoveTime = 0;
  float _lastCarSpawnTime = 0;
  float _timer = 0;
  int _speedIndex = 0;
  /// Best first.
  std::vector<float> _scores = {30, 17, 5};
  bool _isAutoPlayRunning = false;
  /// Bit i is set while lane i holds an obstacle.
  int _lanesOccupiedMask = 0;
};

}  // namespace game
