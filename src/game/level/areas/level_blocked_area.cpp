/*
 * Keeps released items out of the space that furniture takes up. An item in the way first goes to
 * a drop area of the same owner that accepts it. Failing that, it slides to the edge of the escape
 * outline and from there lands on the nearest floor. The result tells the caller whether the area
 * has taken the item over.
 */
#include "game/level/areas/level_blocked_area.h"

#include "framework/utils/logging.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

namespace {
constexpr float kPushSeconds = 0.1f;
}

REGISTER_COMPONENT(LevelBlockedArea, LevelConsumerAreaBase, _escapeArea, _dontAffectIfItemIsHigher);
REGISTER_COMPONENT(LevelNonCharacterBlockedArea, LevelBlockedArea);

// The base class enters the area among the consumers, and this list comes on top, so both calls
// are needed.
void LevelBlockedArea::OnActivate() {
  LevelConsumerAreaBase::OnActivate();
  List.push_back(this);
}

void LevelBlockedArea::OnDeactivate() {
  LevelConsumerAreaBase::OnDeactivate();
  RemoveFirst(List, this);
}

bool LevelBlockedArea::TryAffect(LevelItem& item, std::optional<Vector2> point) {
  if (!IsInTheWayOf(item, point)) return false;
  const Ref<LevelDropArea> top = FindOwnersDropArea(item);
  if (!top) return TryPushOut(item);
  item.FallOnDropArea(*top);
  return true;
}

bool LevelBlockedArea::IsInTheWayOf(LevelItem& item, std::optional<Vector2> point) {
  // An item whose top is above the area passes, if the setting says so, before anything else is
  // checked.
  if (_dontAffectIfItemIsHigher && LevelUtils::IsItemTopAboveArea(item, *this)) return false;
  if (!point) return CanConsumeItem(item) && IsTouchedBy(item);
  // The cheap test on x comes before the exact one. An area that the item itself carries is never
  // in its way.
  return GetWorldXBounds().Contains(point->x) && CanConsumeItem(item) && !GetObject().IsChildOf(item.GetObject()) &&
         GetWorldShape().IsPointInsideShape(*point);
}

Ref<LevelDropArea> LevelBlockedArea::FindOwnersDropArea(LevelItem& item) const {
  if (!GetOwnerEntity()) return nullptr;
  for (const Ref<LevelAreaBase>& area : GetOwnerEntity()->MyAreas) {
    const auto dropArea = area.As<LevelDropArea>();
    // The first match in the order of the owner's list wins, not the nearest.
    if (dropArea && dropArea->IsActiveAndEnabled() && dropArea->CanConsumeItem(item)) return dropArea;
  }
  return nullptr;
}

bool LevelBlockedArea::TryPushOut(LevelItem& item) {
  if (!_escapeArea) {
    Utils::SystemLogError(GetObject().GetPath() + " _escapeArea is null!");
    return false;
  }
  const Vector2 from = item.GetObject().GetPosition();
  _escapeArea->UpdateTransformDataIfNeeded();
  Vector2 to = _escapeArea->cShapeModel.GetClosesetPoint(from);
  // Adds half the item's width, scaled by how far sideways the push goes. An item 2 wide pushed
  // straight right to x 3 ends at 4, clear of the outline; one pushed straight up gets nothing
  // added.
  to.x += Normalized(to - from).x * item.GetWorldXBounds().GetSize() / 2;

  const Ref<LevelFloorArea> floor = LevelFloorArea::GetClosesetFloor(to);
  // Gives up before the item has been changed in any way.
  if (!floor) return false;
  // The added half width may have carried the point off the floor.
  if (const CShapeModel& ground = floor->GetWorldShape(); !ground.IsPointInsideShape(to))
    to = ground.GetClosesetPoint(to);

  // It may have been about to fall on a shelf, which would otherwise go on counting it as its own.
  item.DetachFromParentIfExists();
  item.SetMoving(true);
  item.SetSortingOrder(LevelItem::SortingOrderType::Dragging);
  // With the target level or higher there is nothing to fall, so the item slides straight there
  // and lands.
  if (from.y <= to.y) {
    Tween::Move(item, to, kPushSeconds).OnComplete(item, [&item, floor] { item.LandNow(*floor); });
    return true;
  }
  // Otherwise it slides sideways at its own height and then falls to the target. The area may be
  // gone when the slide ends, hence the check on its reference.
  Tween::Move(item, {to.x, from.y}, kPushSeconds).OnComplete(item, [&item, floor, to, self = Ref(this)] {
    // Or the fall could find this very area in its way again.
    const bool wasEnabled = self && self->IsEnabled();
    if (wasEnabled) self->SetEnabled(false);
    item.FallToPositionOnDropArea(*floor, item.GetObject().GetPosition(), to.x, to.y);
    // Restored only if it was on before, so that an area switched off in the meantime stays off.
    if (wasEnabled) self->SetEnabled(true);
  });
  return true;
}

bool LevelNonCharacterBlockedArea::CanConsumeItem(LevelItem& item) {
  return LevelBlockedArea::CanConsumeItem(item) && !item.IsCharacter();
}

}  // namespace game
