/*
 * Moves an item sideways between two random limits around its starting point, turning at a limit
 * or at the water's edge. Only x is written, so a bob in y can run at the same time.
 */
#include "game/level/water/level_water_area_swim_item_handler.h"

#include "engine/render/renderer.h"
#include "game/level/items/level_item.h"
#include "game/level/water/level_water_area.h"

namespace game {

namespace {
constexpr float kMinReach = 1;
constexpr float kMaxReach = 2;
constexpr float kMinDelay = 0.1f;
constexpr float kMaxDelay = 3;
constexpr float kSpeed = 1;
}  // namespace

REGISTER_COMPONENT(LevelWaterAreaSwimItemHandler, Component);

// From x = 5 the left limit falls between 3 and 4, and the right one between 6 and 7.
void LevelWaterAreaSwimItemHandler::InitSwim() {
  const float x = GetObject().GetPosition().x;
  _minX = x - Random::Range(kMinReach, kMaxReach);
  _maxX = x + Random::Range(kMinReach, kMaxReach);
  _delay = Random::Range(kMinDelay, kMaxDelay);
  _isGoingRight = Random::Range(0, 2) == 0;
}

void LevelWaterAreaSwimItemHandler::UpdateSwim(LevelItem& item, const LevelWaterArea& water) {
  // An empty last frame also counts as a gap, so the first call starts a swim. A second call
  // within one frame would start anew too.
  if (std::exchange(_lastUpdatedFrame, Time::GetFrame()) != Time::GetFrame() - 1) InitSwim();
  _delay -= Time::GetDelta();
  if (_delay > 0) return;

  const Vector2 position = GetObject().GetPosition();
  const Vector2 halfWidth(item.GetMyRenderer()->GetBounds().extents.x, 0);
  const auto isBlocked = [&](bool isRight) {
    return (isRight ? position.x > _maxX : position.x < _minX) ||
           !water.GetWorldShape().IsPointInsideShape(isRight ? position + halfWidth : position - halfWidth);
  };
  if (isBlocked(_isGoingRight)) {
    // With both ways blocked it stays put and tries again at the next call.
    if (isBlocked(!_isGoingRight)) return;
    _isGoingRight = !_isGoingRight;
  }
  item.SetFlipped(_isGoingRight);
  GetObject().SetX(position.x + (_isGoingRight ? kSpeed : -kSpeed) * Time::GetDelta());
}

}  // namespace game
