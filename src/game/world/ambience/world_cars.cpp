/*
 * Places cars on a network of road points and keeps them moving with chained tweens. The
 * controller shuffles the start points, keeps at most seven and instantiates one car on the first
 * road out of each. A car drives to a point, and the end of that tween picks the next, so no
 * per-frame update is needed. The sprites are chosen again for each stretch, from the direction
 * between its two points.
 */
#include "game/world/ambience/world_cars.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

namespace {
constexpr int kCarModels = 4;
}

REGISTER_COMPONENT(WorldRoadPoint, Component, _nextPoints);
REGISTER_COMPONENT(WorldCar, Component, _light);
REGISTER_COMPONENT(WorldCarsController, Component, _carPrefab, _roadPoints);

WorldCar::CarDirection WorldCar::GetDirection(Vector2 travel) {
  using Score = std::pair<CarDirection, float>;
  // Projects the travel on the diagonal (0.7071068 is 1/√2), so that it compares fairly with the
  // plain x scores. Travel (1, 1) scores 1.41 for Up against 1 for Right; travel (2, -1) scores 2
  // for Right against 0.71 for Up.
  const float up = 0.7071068f * (travel.x + travel.y);
  const std::array<Score, 4> scores{{{CarDirection::Left, -travel.x},
                                     {CarDirection::Up, up},
                                     {CarDirection::Right, travel.x},
                                     {CarDirection::Down, -up}}};
  // The first of equal scores wins, so travel of zero length gives Left.
  return std::ranges::max_element(scores, {}, &Score::second)->first;
}

void WorldCar::Init(WorldRoadPoint& start, int model) {
  // Point and model must be set before DriveTo, which measures the direction from the one and
  // builds the sprite path from the other.
  _currentRoadPoint = start;
  _model = model;
  _speed = Random::Range(0.75f, 1.5f);
  DriveTo(start.GetFirstNextPoint());
}

void WorldCar::DriveTo(Ref<WorldRoadPoint> target) {
  // A dead end stops the car for good, as no new tween is left to call this again.
  if (!target) return WenzoUtils::LogErrorWithInfo("Path is open!", this);
  const Vector2 destination = target->GetObject().GetPosition();
  Face(GetDirection(destination - _currentRoadPoint->GetObject().GetPosition()));
  // Moved on only after Face has used the old point, and before the tween ends, whose callback
  // asks this point for the next one.
  _currentRoadPoint = target;
  Tween::Move(this, destination, Speed(_speed)).OnComplete(this, [this] {
    DriveTo(_currentRoadPoint->GetRandomNextPoint());
  });
}

void WorldCar::Face(CarDirection direction) {
  const std::string name = direction == CarDirection::Up ? "up" : direction == CarDirection::Down ? "down" : "sideways";
  const std::string path = fmt::format("World/Cars/Car{}/{}", _model, name);
  // Both sprites are loaded before either is set, so a missing one leaves the previous pair in
  // place instead of a mixed one.
  const Shared<Sprite> sprite = Resources::TryLoad<Sprite>(path);
  if (!sprite) return Log::Error("No sprite found for spriteName[{}]", name);
  const Shared<Sprite> lightSprite = Resources::TryLoad<Sprite>(path + "_light");
  if (!lightSprite) return Log::Error("No light sprite found for spriteName[{}]", name);

  const Ref<SpriteRenderer> body = GetComponent<SpriteRenderer>();
  body->SetSprite(sprite);
  _light->SetSprite(lightSprite);
  body->SetFlipX(direction == CarDirection::Left);
  _light->SetFlipX(direction == CarDirection::Left);
}

void WorldCarsController::Init() {
  std::vector<Ref<WorldRoadPoint>> starts =
      _roadPoints.empty() ? GetComponentsInChildren<WorldRoadPoint>() : _roadPoints;
  Random::Shuffle(starts);
  // The minimum lets resize only shorten the list; growing it would add null points that the loop
  // dereferences.
  starts.resize(std::min(Count(starts), NUMBER_OF_CARS));
  for (const Ref<WorldRoadPoint>& start : starts) {
    Vector2 position = start->GetObject().GetPosition();
    if (const Ref<WorldRoadPoint> next = start->GetFirstNextPoint()) {
      // At most half of the way: between x 0 and x 10 the car appears from 0.1 to 5.
      position = Lerp(position, next->GetObject().GetPosition(), Random::Range(0.01f, 0.5f));
    }
    Instantiate(*_carPrefab, {.parent = GetObject(), .position = position})
        .Init(*start, Random::Range(1, kCarModels + 1));
  }
}

}  // namespace game
