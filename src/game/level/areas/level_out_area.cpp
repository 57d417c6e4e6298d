#include "game/level/areas/level_out_area.h"

#include "game/level/areas/level_floor_area.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr float kSlideSeconds = 0.3f;
/// How much of its own width the item slides past the floor's edge.
constexpr float kInset = 0.7f;
}  // namespace

REGISTER_COMPONENT(LevelOutArea, LevelConsumerAreaBase);

bool LevelOutArea::TryAffect(LevelItem& item) {
  if (!IsTouchedBy(item)) return false;
  const Vector2 from = item.GetObject().GetPosition();
  const Ref<LevelFloorArea> floor = LevelFloorArea::GetClosesetFloor(from);
  if (!floor) return false;

  float x = floor->GetWorldShape().GetClosesetPoint(from).x;
  // Already over the floor, it would drop in the same place and be caught here for ever.
  if (x == from.x) return false;
  x += Sign(x - from.x) * kInset * item.GetWorldXBounds().GetSize();
  Tween::Move(item, {x, from.y}, kSlideSeconds).OnComplete(item, [&item] { item.PerformBasicDrop(); });
  return true;
}

}  // namespace game
