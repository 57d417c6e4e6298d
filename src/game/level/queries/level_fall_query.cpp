/*
 * Picks a landing by trying places in turn: the drop areas directly under the owner of the body
 * that the item was let go over, the area that owner stands on, any registered drop area below,
 * and finally the nearest floor or water. The first two answers are returned as they are. A
 * landing from the registry, or one on the nearest floor or water when the level has water, is
 * lowered to suit that body and then passes through KeepClearOfBodies, which may turn it into
 * Obstructed. One Bodies snapshot serves the whole choice.
 */
#include "game/level/queries/level_fall_query.h"

#include "game/level/areas/level_floor_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/queries/level_drop_area_query.h"
#include "game/level/queries/level_undroppable_area_query.h"
#include "game/level/water/level_water_area.h"

namespace game::LevelFallQuery {

namespace {

using LevelDropAreaQuery::GetDropAreaToFallOn;
using LevelDropAreaQuery::Spot;
using LevelUndroppableAreaQuery::Bodies;
using LevelUndroppableAreaQuery::GetDownmostUndroppableArea;

/// Just enough to be drawn in front.
constexpr float kInFrontMargin = 0.0001f;

Onto FitOnto(LevelDropArea& area, LevelItem& item, float x, float y) {
  return {area, {area.GetXPositionOnDropArea(x, item), y}};
}

std::optional<Onto> FindOnOwner(LevelItem& item, Vector2 position, const ILevelEntity& owner, Bodies& bodies) {
  auto areas = owner.GetTransform().GetComponentsInImmediateChildren<LevelDropArea>();
  // These come from the hierarchy, so the registry sort in ChooseFall has not ordered them.
  LevelConsumers::Sort(areas);
  const std::optional<Spot> spot = GetDropAreaToFallOn(item, position, areas, bodies);
  if (!spot) return std::nullopt;
  return FitOnto(*spot->area, item, position.x, spot->point.y);
}

/// On the shelf or table that the owner stands on. A bin's mouth is none: whatever fell in there would lie in it
/// unswallowed, for no tap to give back.
std::optional<Onto> FindInFrontOfOwner(LevelItem& item, Vector2 position, const ILevelEntity& owner) {
  const Vector2 foot = owner.GetTransform().GetPosition();
  const Ref<LevelDropArea> area = LevelDropAreaQuery::GetMostRelevantDropAreaUnderPosition(item, foot).area;
  const float y = foot.y - kInFrontMargin;
  // Floors and kill areas are refused, and so is an area whose bottom edge is not below y, since
  // it leaves no room in front of the owner.
  if (!area || area.Is<LevelFloorArea>() || area.Is<LevelKillArea>() || area->GetWorldBounds().GetMin().y >= y) {
    return std::nullopt;
  }

  const std::optional<Vector2> below = LevelDropAreaQuery::TryGetPointToFallOn(position, *area);
  // A landing straight below counts only when it is lower than the foot. With the foot at 2, a
  // landing at 1.5 is kept, while one at 2.3, or none, gives 1.9999.
  return FitOnto(*area, item, position.x, below && below->y < foot.y ? below->y : y);
}

/// Lowers the landing until the item stands in front of everything there.
Fall KeepClearOfBodies(LevelItem& item, Vector2 position, Onto target, Bodies& bodies) {
  Vector2 point{position.x, target.point.y};
  // The call moves point.y down past the bodies in the way, and that height is kept even when the
  // branch below is skipped. The target's own owner is ignored, as its body would otherwise push
  // the item off its own area.
  const Ref<LevelUndroppableArea> passed =
      GetDownmostUndroppableArea(item, point, bodies, target.area->GetOwnerEntity());
  if (passed && LevelConsumers::CompareConsumers(*passed, *target.area) == -1) {
    // The body passed sorts ahead of the chosen area, so the search is repeated from the lowered
    // point. An area already around that point counts here, whether or not it is a floor.
    if (const std::optional<Spot> lower = GetDropAreaToFallOn(item, point, LevelDropArea::List, bodies, true)) {
      target.area = lower->area;
      point.y = lower->point.y;
    }
    // Saved first, because the next call lowers the point again. The strict test needs the height
    // at which the item would have landed.
    const float y = point.y;
    const Bounds1D base(position.x, item.GetBottomXLocalBounds().GetSize());
    const Ref<LevelUndroppableArea> body = GetDownmostUndroppableArea(item, point, bodies);
    if (body && LevelUndroppableAreaQuery::CanAreaAffectItemStrict(item, *body, base, y)) return Obstructed{body};
  }
  target.point.y = point.y;
  return target;
}

}  // namespace

Fall ChooseFall(LevelItem& item, Vector2 position, Ref<LevelUndroppableArea> body) {
  // Both sorts must come before the first use of bodies, which copies the registry in the order it
  // has then.
  LevelDropArea::SortDropAreas();
  LevelUndroppableArea::SortedUndroppableAreas();
  // Nothing moves while the fall is chosen, and each body is measured once for all the columns looked down.
  Bodies bodies;

  const Ref<ILevelEntity> owner = body ? body->GetOwnerEntity() : nullptr;
  const Ref<LevelItem> ownerItem = owner.As<LevelItem>();
  // The body of a character that is an item gets no landing on or in front of it, and the search
  // goes straight to the registry.
  if (owner && !(ownerItem && ownerItem->IsCharacter())) {
    if (const std::optional<Onto> onto = FindOnOwner(item, position, *owner, bodies)) return *onto;
    if (const std::optional<Onto> onto = FindInFrontOfOwner(item, position, *owner)) return *onto;
  }

  Onto target;
  if (const std::optional<Spot> spot = GetDropAreaToFallOn(item, position, LevelDropArea::List, bodies)) {
    target = FitOnto(*spot->area, item, position.x, spot->point.y);
    // The item lands on the owner itself, so the owner's body must not pull the landing down at
    // the minimum below.
    if (owner && spot->area->GetOwnerEntity() == owner) body = nullptr;
  } else {
    const Ref<LevelFloorArea> floor = LevelFloorArea::GetClosesetFloor(position);
    const Ref<LevelWaterArea> water = LevelWaterArea::GetClosesetWater(position);
    // Without water the item is merely sent towards the floor, with no landing point worked out.
    // With water, the nearer of the two becomes a real landing, and a tie goes to the floor.
    if (!water) return floor ? Fall(TowardsFloor{floor}) : Nowhere{};
    const bool isFloorNearer = floor && floor->GetDistanceTo(position) <= water->GetDistanceTo(position);
    LevelDropArea& nearest = isFloorNearer ? static_cast<LevelDropArea&>(*floor) : *water;
    const Vector2 point = nearest.GetWorldShape().GetClosesetPoint(position);
    target = {nearest, {nearest.GetXPositionOnDropArea(position.x, item, point.y), point.y}};
  }

  // The lower height wins: a landing at 1.2 over a body that allows 0.8 becomes 0.8.
  if (body) target.point.y = std::min(target.point.y, body->GetDroppableY(item.GetBottomXWorldBounds()));
  return KeepClearOfBodies(item, position, target, bodies);
}

}  // namespace game::LevelFallQuery
