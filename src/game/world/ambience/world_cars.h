#pragma once

#include "game/game.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A point of the map's one-way roads.
class WorldRoadPoint : public Component {
  ENGINE_TYPE(WorldRoadPoint);

 public:
  /// Both are null at a dead end.
  Ref<WorldRoadPoint> GetFirstNextPoint() const { return _nextPoints.empty() ? nullptr : _nextPoints.front(); }
  Ref<WorldRoadPoint> GetRandomNextPoint() const { return _nextPoints.empty() ? nullptr : Random::Pick(_nextPoints); }

 private:
  // Settings
  std::vector<Ref<WorldRoadPoint>> _nextPoints;
};

/// Drives from point to point, and turns at random where the road forks.
class WorldCar : public Component {
  ENGINE_TYPE(WorldCar);

 public:
  ENGINE_NESTED_ENUM(CarDirection, None, Left, Up, Right, Down);

  /// The map's "up" runs along the screen's diagonal.
  static CarDirection GetDirection(Vector2 travel);

  void Init(WorldRoadPoint& start, int model);

 private:
  void DriveTo(Ref<WorldRoadPoint> target);
  void Face(CarDirection direction);

  // Settings
  Ref<SpriteRenderer> _light;

  Ref<WorldRoadPoint> _currentRoadPoint;
  int _model = 0;
  float _speed = 0;
};

/// Puts cars on the roads of one zone.
class WorldCarsController : public Component {
  ENGINE_TYPE(WorldCarsController);

 public:
  static constexpr int NUMBER_OF_CARS = 7;

  void Init();

 private:
  // Settings
  Ref<WorldCar> _carPrefab;
  /// By default all that are below the object.
  std::vector<Ref<WorldRoadPoint>> _roadPoints;
};

}  // namespace game
