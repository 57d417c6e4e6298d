/*
 * Tests whether undroppable areas stand in an item's way, and finds a height at which they no
 * longer do. The tests run from cheap to costly: x-bounds first, then the area's own conditions,
 * then its shape. Drops use a forgiving test of the middle of the base, while falls use the whole
 * base. The descent narrows the bodies of a Bodies snapshot to one column and then steps down
 * through it, so nothing may move while that snapshot is in use.
 */
#include "game/level/queries/level_undroppable_area_query.h"

#include "engine/render/renderer.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game::LevelUndroppableAreaQuery {

namespace {

/// An item up to this wide is tested by its middle alone; a wider one by this share of its base.
constexpr float kNarrowItemWidth = 1;
constexpr float kForgivingShare = 0.3f;

constexpr int kMaxDescentPasses = 1000;
/// Each time that a pass gets no further, the next goes lower by this much more.
constexpr float kDescentNudge = 0.1f;

// Keeps an item from being blocked by an undroppable area in its own hierarchy.
bool IsPartOf(const LevelUndroppableArea& area, const LevelItem& item) {
  return area.GetObject().IsChildOf(item.GetObject());
}

// False for an owner that is not an item, so the bodies of such owners stay in the way.
bool RestsOnADropArea(const Ref<ILevelEntity>& owner) {
  const Ref<LevelItem> item = owner.As<LevelItem>();
  return item && item->GetCurrentDropArea();
}

using Column = std::vector<Ref<LevelUndroppableArea>>;

/// The areas' own test, once their x-bounds are known to meet the item's.
bool AcceptsItem(LevelUndroppableArea& area, LevelItem& item) {
  return area.CanConsumeItem(item) && !IsPartOf(area, item) && IsItemHeightFitAreaNeeds(item, area);
}

/// Those that could be in the way of that base at some height, in the registry's order.
Column FindBodiesInColumn(LevelItem& item, Bounds1D base, Bodies& bodies, const Ref<ILevelEntity>& ownerToIgnore) {
  Column column;
  for (const Body& body : bodies.Get()) {
    if (!PerformBasicTests(body, item, base)) continue;
    const Ref<ILevelEntity> owner = body.area->GetOwnerEntity();
    // A body without an owner is kept before the comparison, so a null ownerToIgnore does not
    // match it.
    if (!owner || (owner != ownerToIgnore && !RestsOnADropArea(owner))) column.push_back(body.area);
  }
  return column;
}

// Takes the first hit in the column's order, which need not be the highest body; the descent
// relies on repeated passes to get past the rest.
Ref<LevelUndroppableArea> FindFirstTouching(const Column& column, Bounds1D base, float y) {
  const auto found = std::ranges::find_if(column, [&](const auto& body) { return IsXBoundsTouching(*body, base, y); });
  return found == column.end() ? nullptr : *found;
}

}  // namespace

// Fills the list on the first call and returns the same one afterwards, even when it is empty. The
// span points into this object, so it must not outlive it, and later moves or additions do not
// show.
std::span<const Body> Bodies::Get() {
  if (_bodies) return *_bodies;
  _bodies.emplace();
  _bodies->reserve(LevelUndroppableArea::List.size());
  for (const Ref<LevelUndroppableArea>& area : *LevelUndroppableArea::List) {
    if (area) _bodies->push_back({area, area->GetWorldXBounds()});
  }
  return *_bodies;
}

bool PerformBasicTests(LevelUndroppableArea& area, LevelItem& item, Bounds1D itemXBounds) {
  return area.GetWorldXBounds().Intersects(itemXBounds) && AcceptsItem(area, item);
}

// Uses the remembered bounds in place of the area's current ones, and refuses an area that has
// gone since the snapshot.
bool PerformBasicTests(const Body& body, LevelItem& item, Bounds1D itemXBounds) {
  LevelUndroppableArea* const area = body.area.Get();
  return area && body.xBounds.Intersects(itemXBounds) && AcceptsItem(*area, item);
}

bool IsItemHeightFitAreaNeeds(const LevelItem& item, const LevelUndroppableArea& area) {
  if (area.GetMinItemsHeight() == 0) return true;
  const auto handler = item.GetOrientationHandler();
  // An item with an orientation handler is measured as if lying, whatever its present pose. With a
  // minimum of 2, a lying height of 1.5 means that the area ignores the item, while exactly 2
  // counts.
  const Vector2 size =
      handler ? handler->GetSizeForOrientation(ItemOrientationType::Lay) : item.GetMyRenderer()->GetBounds().GetSize();
  return size.y >= area.GetMinItemsHeight();
}

bool CanAffectItemOnDrop(LevelItem& item, LevelUndroppableArea& area, Bounds1D itemXBounds, float y) {
  if (!PerformBasicTests(area, item, itemXBounds)) return false;
  if (area.GetDontAffectIfItemIsHigher() && LevelUtils::IsItemTopAboveArea(item, area)) return false;
  // Here a touch anywhere along the base is enough, as at the end of a fall.
  if (area.GetDontAllowForgivingTest()) return IsXBoundsTouching(area, itemXBounds, y);

  const CShapeModel& shape = area.GetWorldShape();
  if (!shape.IsPointInsideShape({itemXBounds.GetCenter(), y})) return false;
  if (itemXBounds.GetSize() <= kNarrowItemWidth) return true;
  // The centre is already known to be inside, so now both ends of the shortened base must be too.
  // A base 2 wide is tested as one 0.6 wide, and the item is let through if either end is clear.
  itemXBounds.SetSize(itemXBounds.GetSize() * kForgivingShare);
  return shape.IsPointInsideShape({itemXBounds.min, y}) && shape.IsPointInsideShape({itemXBounds.max, y});
}

bool CanAreaAffectItemStrict(LevelItem& item, LevelUndroppableArea& area, Bounds1D itemXBounds, float y) {
  return PerformBasicTests(area, item, itemXBounds) && IsXBoundsTouching(area, itemXBounds, y);
}

// Casts a level line along the base at height y, so a body thinner than the item is found even
// when it misses both ends.
bool IsXBoundsTouching(LevelUndroppableArea& area, Bounds1D xBounds, float y) {
  return area.GetWorldShape().Raycast({xBounds.min, y}, {xBounds.max, y}, true).has_value();
}

bool IsPointOfItemTouching(const LevelItem& item, LevelUndroppableArea& area, Vector2 point) {
  return area.GetWorldXBounds().Contains(point.x) && !IsPartOf(area, item) &&
         area.GetWorldShape().IsPointInsideShape(point);
}

bool IsGameShapeOfItemTouching(const LevelItem& item, LevelUndroppableArea& area, GameShape& shape) {
  return area.GetWorldXBounds().Intersects(shape.GetWorldXBounds()) && !IsPartOf(area, item) &&
         area.GetWorldShape().IsTouching(shape.GetCShapeModel());
}

// Each pass takes the first body touching the base and moves the point to the height that body
// allows, until a pass finds none. The result is null, and the point unchanged, when the start is
// already clear.
Ref<LevelUndroppableArea> GetDownmostUndroppableArea(LevelItem& item, Vector2& point, Bodies& bodies,
                                                     Ref<ILevelEntity> ownerToIgnore) {
  const Bounds1D base(point.x, item.GetBottomXLocalBounds().GetSize());
  // Gathered once, since x stays fixed and the passes change only y.
  const Column column = FindBodiesInColumn(item, base, bodies, ownerToIgnore);
  Ref<LevelUndroppableArea> last;
  float repeats = 0;
  float rises = 0;
  for (int pass = 0; pass < kMaxDescentPasses; ++pass) {
    const Ref<LevelUndroppableArea> body = FindFirstTouching(column, base, point.y);
    if (!body) return last;
    if (body == last) ++repeats;
    float y = body->GetDroppableY(item.GetBottomXWorldBounds()) - repeats * kDescentNudge;
    // Without this, a body whose allowed height is not below the point would hold the loop in
    // place. With the point and that height both at 5, the passes give 4.9, then 4.7, then 4.5, as
    // both counters grow.
    if (y >= point.y) y -= ++rises * kDescentNudge;
    point.y = y;
    last = body;
  }
  // Reached when every pass still met a body; the point stays where the last pass put it, which
  // may not be clear.
  WenzoUtils::LogErrorWithInfo("safeCounter >= 1000!", item);
  return last;
}

}  // namespace game::LevelUndroppableAreaQuery
