/*
 * Runs the racing game as a loop of demo and real runs. Once the level is ready, Init hands the
 * lanes and the manager to the parts and a demo begins; the play button replaces it with a real
 * run. Each frame moves the clock and the road, checks for a crash, then spawns, steers the demo
 * and raises the speed. A crash leads to GameOver, which records a real run's time, clears the
 * board and puts off the next demo. All due times are measured on _timer, so they must be reset
 * together with it.
 */
#include "game/content/racing/level_racing_game_manager.h"

#include "engine/text/world_text.h"
#include "engine/tween/tween.h"
#include "game/content/racing/level_racing_game_buttons.h"
#include "game/content/racing/level_racing_game_info_cover.h"
#include "game/content/racing/level_racing_game_obstacle.h"
#include "game/content/racing/level_racing_game_player_car.h"
#include "game/content/racing/level_racing_game_road.h"
#include "game/core/utils/objects.h"
#include "game/level/manager/level_manager.h"

namespace game {

namespace {
/// An oncoming car comes at most once in this many seconds.
constexpr float kSecondsBetweenCars = 5;
// As many as there are lanes. Each obstacle holds one lane, so a shorter list means that a lane is
// free.
constexpr int kMaxObstacles = 3;
constexpr int kSpawnProbes = 11;
constexpr float kRestartDelay = 1;
}  // namespace

REGISTER_COMPONENT(LevelRacingGameManager, Component, _obstaclePrefab, _carPrefab, _playerCar, _road, _playButton,
                   _gameInfo, _moveButtons, _gameplayParent, _timerText, _bottomLeftPoint, _bottomMiddlePoint,
                   _bottomRightPoint, _topLeftPoint, _topMiddlePoint, _topRightPoint, _speeds, _speedChangeTimes);

// Hundredths of a unit still make a difference: y = 2 gives 800, and y = -3 gives 1300, which is
// in front.
int LevelRacingGameManager::GetSortingOrderFromYPosition(float y) { return static_cast<int>((10 - y) * 100); }

void LevelRacingGameManager::OnCreate() {
  // Nothing runs before the level is complete.
  SetEnabled(false);
  LevelManager::OnPostInitAction.Add(this, &LevelRacingGameManager::OnLevelPostInit);
}

void LevelRacingGameManager::OnLevelPostInit() {
  Init();
  RestartGame(true);
}

void LevelRacingGameManager::Init() {
  // Must come first, since the car works out its positions from the lanes.
  InitPoints(true);
  _playerCar->Init(*this, _lanes);
  _playButton->Init(*this);
  for (const Ref<LevelRacingGameMoveButton>& button : _moveButtons) button->Init(*this);
  _road->Init();
  _gameInfo->SetCores(_scores);
}

void LevelRacingGameManager::InitPoints(bool destroyTransforms) {
  const auto lane = [](const Ref<SceneObject>& bottom, const Ref<SceneObject>& top) {
    return RacingLane{Vector2(bottom->GetLocalPosition()), Vector2(top->GetLocalPosition())};
  };
  // Ordered from left to right, because the car steps right by adding one to its index.
  _lanes = {lane(_bottomLeftPoint, _topLeftPoint), lane(_bottomMiddlePoint, _topMiddlePoint),
            lane(_bottomRightPoint, _topRightPoint)};
  // The positions are copied by now. Once the markers are destroyed and their references cleared,
  // the lanes cannot be read from them again.
  if (!destroyTransforms) return;
  for (Ref<SceneObject>* marker : {&_bottomLeftPoint, &_bottomMiddlePoint, &_bottomRightPoint, &_topLeftPoint,
                                   &_topMiddlePoint, &_topRightPoint}) {
    WenzoUtils::DestroyGeneric(**marker);
    *marker = nullptr;
  }
}

void LevelRacingGameManager::RestartGame(bool isAutoPlay) {
  // Also drops the demo that a game over has put off.
  Tween::CancelAll(GetObject());
  _gameInfo->SetVisible(isAutoPlay);
  // Clears both run flags, so they are set only afterwards.
  ResetGame();
  IsGameRunning = !isAutoPlay;
  _isAutoPlayRunning = isAutoPlay;
  SetEnabled(true);
}

void LevelRacingGameManager::ResetGame() {
  // They are gone at the frame's end, and must not meet the car or fill the lanes before then.
  for (const Ref<LevelRacingGameObstacle>& obstacle : std::exchange(Obstacles, {})) {
    if (obstacle) WenzoUtils::DestroyGeneric(obstacle->GetObject());
  }
  _playerCar->SnapToMiddle();
  IsGameRunning = false;
  _isAutoPlayRunning = false;
  _timer = 0;
  _nextObstacleSpawnTime = 0;
  _nextAutoPlayMoveTime = 0;
  _lastCarSpawnTime = 0;
  _lanesOccupiedMask = 0;
  _speedIndex = 0;
}

// The index can reach the number of change times, so _speeds needs one entry more than
// _speedChangeTimes: three speeds for two changes.
float LevelRacingGameManager::GetCurrentSpeed() const { return _speeds.at(_speedIndex); }

void LevelRacingGameManager::OnFrame() {
  const float deltaTime = Time::GetDelta();
  _timer += deltaTime;
  _road->UpdateGame(deltaTime, GetCurrentSpeed());
  // A crash resets the game here, so that the rest of the frame finds nothing due and the clock shows 0.00.
  _playerCar->UpdateGame();
  SpawnObstacleIfDue();
  MoveAtRandomIfDue();
  // With the default times the index becomes 1 after 10 seconds and 2 after 30, where it stays.
  if (_speedIndex < Count(_speedChangeTimes) && _timer > _speedChangeTimes.at(_speedIndex)) ++_speedIndex;
  _timerText->SetText(fmt::format("{:.2f}", _timer));
}

void LevelRacingGameManager::SpawnObstacleIfDue() {
  if (_nextObstacleSpawnTime >= _timer) return;
  // The last car's time is 0 after a reset, so no car comes in the first five seconds of a run.
  const bool isCar = _timer - _lastCarSpawnTime > kSecondsBetweenCars;
  // A failed spawn is tried again on the next frame.
  if (!TrySpawnObstacle(isCar)) return;
  if (isCar) _lastCarSpawnTime = _timer;
  // The gap shrinks as the road speeds up: 1 to 2 seconds at speed 5, but 0.5 to 1 second at speed
  // 10.
  _nextObstacleSpawnTime = _timer + Random::Range(1.0f, 2.0f) / (GetCurrentSpeed() / _speeds.at(0));
}

void LevelRacingGameManager::MoveAtRandomIfDue() {
  if (!_isAutoPlayRunning || _nextAutoPlayMoveTime >= _timer) return;
  using MoveType = LevelRacingGamePlayerCar::MoveType;
  // At the edge of the road the car ignores a move outwards, and the demo simply waits for its
  // next turn.
  _playerCar->Move(Random::Range(0, 2) == 1 ? MoveType::Left : MoveType::Right);
  _nextAutoPlayMoveTime = _timer + Random::Range(1.0f, 2.0f);
}

bool LevelRacingGameManager::TrySpawnObstacle(bool isCar) {
  if (Count(Obstacles) >= kMaxObstacles) return false;
  auto& obstacle = Instantiate(isCar ? *_carPrefab : *_obstaclePrefab, {.parent = _gameplayParent});
  int lane = Random::Range(0, Count(_lanes));
  // Starts at a random lane and walks on, wrapping round: from lane 2 it tries 0, then 1. Three
  // probes already cover the road.
  for (int probe = 0; probe < kSpawnProbes; ++probe) {
    if ((_lanesOccupiedMask & (1 << lane)) == 0) {
      _lanesOccupiedMask |= 1 << lane;
      const float speed = isCar ? GetCurrentSpeed() * 0.5f : GetCurrentSpeed();
      obstacle.Init(*this, lane, _lanes, isCar, speed);
      Obstacles.emplace_back(&obstacle);
      return true;
    }
    lane = (lane + 1) % Count(_lanes);
  }
  // Cannot happen while the mask matches the list; the copy would stand still on the screen.
  WenzoUtils::DestroyGeneric(obstacle.GetObject());
  Log::Error("Something went wrong!");
  return false;
}

void LevelRacingGameManager::OnObstacleDestroy(LevelRacingGameObstacle& obstacle) {
  // One that a reset cleared away holds no lane any more.
  if (std::erase(Obstacles, Ref<LevelRacingGameObstacle>(&obstacle)) == 0) return;
  _lanesOccupiedMask &= ~(1 << obstacle.LaneIndex);
}

void LevelRacingGameManager::GameOver() {
  if (IsGameRunning) {
    // Has to happen before ResetGame sets the timer to 0. A demo's time is not entered.
    EnterScore(_timer);
    _gameInfo->SetCores(_scores);
    IsGameRunning = false;
  }
  _gameInfo->SetVisible(true);
  SetEnabled(false);
  ResetGame();
  // Bound to this object, so that RestartGame can cancel it when the player presses play within
  // the delay.
  Tween::After(&GetObject(), kRestartDelay, [this] { RestartGame(true); });
}

void LevelRacingGameManager::EnterScore(float time) {
  // The list is sorted best first, so the first score beaten marks the place. With 30, 17, 5 a
  // time of 20 gives 30, 20, 17. An equal time goes below the older one, and the list keeps its
  // length.
  const auto beaten = std::ranges::find_if(_scores, [time](float score) { return time > score; });
  if (beaten == _scores.end()) return;
  // The last time drops out.
  std::shift_right(beaten, _scores.end(), 1);
  *beaten = time;
}

PersistentData LevelRacingGameManager::GetPersistentData() {
  return PDUtils::AddData({}, LevelRacingGameManagerPD{_scores});
}

void LevelRacingGameManager::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelRacingGameManagerPD>(allData)) _scores = saved->scores;
}

}  // namespace game
