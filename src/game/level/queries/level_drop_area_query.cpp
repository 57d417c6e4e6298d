/*
 * Finds the drop area for an item, either the one it is held over or the one it would land on.
 * Both searches share the same tests of overlap, consent and size. The first takes the earliest
 * area in the registry that contains the position or is touched, so it depends on the registry's
 * order. The second casts a ray down and prefers the highest hit that no body in front covers.
 * Both walk copies, so a list that changes meanwhile does not upset the loop.
 */
#include "game/level/queries/level_drop_area_query.h"

#include "game/level/areas/level_floor_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/areas/special/level_kill_area.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/queries/level_consumers.h"
#include "game/level/queries/level_undroppable_area_query.h"

namespace game::LevelDropAreaQuery {

namespace {

constexpr float kRayLength = 1000;

/// The item's handler, if the area would turn the item.
Ref<LevelItemOrientationHandler> GetHandlerIfTurned(const LevelItem& item, const LevelDropArea& area) {
  return area.GetMyItemOrientationType() == ItemOrientationType::None ? nullptr : item.GetOrientationHandler();
}

std::optional<Vector2> CastDown(Vector2 from, const LevelDropArea& area, bool startInsideCounts) {
  const auto hit = area.GetWorldShape().Raycast(from, from - Vector2(0, kRayLength), startInsideCounts);
  return hit ? std::optional(hit->point) : std::nullopt;
}

bool Hides(const LevelUndroppableArea& body, const LevelDropArea& area, Vector2 point) {
  // A body of equal rank does not hide the area; it has to come strictly first.
  return LevelConsumers::CompareConsumers(body, area) == -1 && body.GetWorldShape().IsPointInsideShape(point);
}

}  // namespace

// Area and item must both consent. An area below the item in the hierarchy is refused, or the item
// could be dropped on itself.
bool PerformBasicTests(LevelDropArea& area, LevelItem& item, Bounds1D areaXBounds, Bounds1D itemXBounds) {
  return areaXBounds.Intersects(itemXBounds) && !area.GetObject().IsChildOf(item.GetObject()) &&
         area.CanConsumeItem(item) && item.CanBeDroppedOn(area) && CanItemHeightFitInsideDropArea(item, area) &&
         CanItemWidthFitInsideDropArea(item, area);
}

bool CanItemHeightFitInsideDropArea(const LevelItem& item, const LevelDropArea& area) {
  if (area.GetMaxItemsHeight() == 0) return true;
  const auto handler = GetHandlerIfTurned(item, area);
  // The height after turning counts: an item 3 tall that would be 1 tall once turned fits under a
  // limit of 2.
  const Vector2 size = handler ? handler->GetSizeForOrientation(area.GetMyItemOrientationType())
                               : item.GetWorldBoundsIncludeChildren().GetSize();
  return size.y <= area.GetMaxItemsHeight();
}

bool CanItemWidthFitInsideDropArea(const LevelItem& item, LevelDropArea& area) {
  // Here zero does not lift the limit but puts the area's own width in its place: on an area 3
  // wide, a base of 3 fits and one of 3.1 does not.
  const float limit = area.GetMaxItemsWidth() != 0 ? area.GetMaxItemsWidth() : area.GetWorldXBounds().GetSize();
  const auto handler = item.GetBottomWidth() == 0 ? GetHandlerIfTurned(item, area) : nullptr;
  const float width = handler ? handler->GetBottomWidthForOrientation(area.GetMyItemOrientationType())
                              : item.GetBottomXWorldBounds().GetSize();
  return width <= limit;
}

Contact IsDroppableUnderItem(LevelItem& item, LevelDropArea& area, Vector2 position, Bounds1D itemXBounds,
                             GameShapeBase& touchShape, Ref<LevelConsumerAreaBase> testArea) {
  // A test area lends only its shape and bounds; whether the item is accepted is still up to
  // `area`.
  LevelConsumerAreaBase& tested = testArea ? *testArea : area;
  if (!PerformBasicTests(area, item, tested.GetWorldXBounds(), itemXBounds)) return Contact::None;

  const CShapeModel& shape = tested.GetWorldShape();
  if (shape.IsPointInsideShape(position)) return Contact::Inside;
  // From above the top edge, a touch counts only for an item with a touch shape override.
  if (!item.HasTouchShapeOverride() && position.y > tested.GetWorldBounds().GetMax().y) return Contact::None;
  const bool touches = shape.IsTouching(touchShape.GetCShapeModel()) &&
                       LevelUtils::IsTouchingGameShapeAreaVisibleToUser(item.GetObject(), touchShape, tested);
  return touches ? Contact::TouchOnly : Contact::None;
}

AreaUnder GetMostRelevantDropAreaUnderPosition(LevelItem& item, Vector2 position) {
  const Bounds1D base = item.GetBottomXWorldBounds();
  GameShapeBase& touchShape = item.GetWorldTouchGameShapeNoTransform();
  for (const Ref<LevelDropArea>& area : std::vector(*LevelDropArea::List)) {
    const Contact contact = IsDroppableUnderItem(item, *area, position, base, touchShape);
    if (contact != Contact::None) return {area, contact == Contact::TouchOnly};
  }
  return {};
}

std::optional<Spot> GetDropAreaToFallOn(LevelItem& item, Vector2 position, std::span<const Ref<LevelDropArea>> areas,
                                        LevelUndroppableAreaQuery::Bodies& bodies, bool startInsideAlwaysCounts) {
  const Bounds1D base = item.GetBottomXWorldBounds();
  std::optional<Spot> best;
  for (const Ref<LevelDropArea>& area : std::vector(areas.begin(), areas.end())) {
    if (!area || !area->IsActiveAndEnabled()) continue;
    // Most areas of a level lie to the side, and telling a kill area apart costs more than seeing that.
    const Bounds1D areaXBounds = area->GetWorldXBounds();
    if (!areaXBounds.Intersects(base) || area.Is<LevelKillArea>()) continue;
    if (!PerformBasicTests(*area, item, areaXBounds, base)) continue;

    const auto point = CastDown(position, *area, startInsideAlwaysCounts || area.Is<LevelFloorArea>());
    // The highest hit wins, and of equals the first: after a best at y 1, a hit at 1.5 goes on to
    // the next tests and another at 1 is dropped.
    if (!point || (best && point->y <= best->point.y) || !CanItemFallOnDropArea(*area, item, base, *point, bodies))
      continue;
    const Ref<ILevelEntity> rival = best ? best->area->GetOwnerEntity() : nullptr;
    // Even a higher area loses if a body of the best one's owner hides it at that point.
    if (!rival || !IsEntityBlockingDropArea(*rival, *area, *point)) best = Spot{area, *point};
  }
  return best;
}

bool CanItemFallOnDropArea(LevelDropArea& area, LevelItem& item, Bounds1D itemXBounds, Vector2 point,
                           LevelUndroppableAreaQuery::Bodies& bodies) {
  // An unowned area ranks behind every owned body, so without this line such a body over the point
  // could hide it.
  if (!area.GetOwnerEntity()) return true;
  const float height = item.GetSpriteLocalBounds().GetSize().y;
  // A body lower than the item does not bar it: for an item 2 tall, a body of 1.5 is passed over
  // and one of 2 counts.
  return std::ranges::none_of(bodies.Get(), [&](const LevelUndroppableAreaQuery::Body& body) {
    return LevelUndroppableAreaQuery::PerformBasicTests(body, item, itemXBounds) &&
           body.area->GetWorldBounds().GetSize().y >= height && Hides(*body.area, area, point);
  });
}

// Stricter than `CanItemFallOnDropArea`: the item's height and the basic tests play no part here.
bool IsEntityBlockingDropArea(const ILevelEntity& entity, const LevelDropArea& area, Vector2 point) {
  return std::ranges::any_of(entity.MyAreas, [&](const Ref<LevelAreaBase>& owned) {
    const Ref<LevelUndroppableArea> body = owned.As<LevelUndroppableArea>();
    return body && body->IsActiveAndEnabled() && Hides(*body, area, point);
  });
}

// Plain geometry, with none of the acceptance tests. A start inside the shape does not count as a
// hit, and an area farther down than `kRayLength` gives no point.
std::optional<Vector2> TryGetPointToFallOn(Vector2 from, LevelDropArea& area) { return CastDown(from, area, false); }

}  // namespace game::LevelDropAreaQuery
