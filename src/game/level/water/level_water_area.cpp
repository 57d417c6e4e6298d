/*
 * Makes items float in a drop area, by giving them a LevelWaterAreaItemHandler that follows the
 * surface from then on. Items that are there at the start, begin to fall or end a drop go through
 * SetAfloat, which sets up the item, starts its routine and then does the same for whatever it
 * carries. Heights are lowered by FixYPositionForWater on the way in, so that drop targets and
 * landings agree. The area replaces the usual fall with its own, and sorts its children by where
 * they float.
 */
#include "game/level/water/level_water_area.h"

#include "engine/render/renderer.h"
#include "game/level/items/level_item.h"
#include "game/level/water/level_item_water_line.h"
#include "game/level/water/level_water_area_item_handler.h"
#include "game/level/water/level_water_area_scenery_handlers.h"

namespace game {

namespace {

/// What a second adds to the speed of a fall, which is in units per frame.
constexpr float kGravity = -0.5f;
// Bounds the fall of an item that does not get down to the catch height.
constexpr float kLongestFallSeconds = 10;
/// The water catches a falling item this far above its landing point.
constexpr float kCatchHeight = 0.3f;

/// Spreads out when things start to bob, so that they do not move as one.
float GetStartDelay(int index) {
  // Indices 0 to 4 give 0, 75, 150, 225 and 300 ms, and 5 to 8 give 50, 125, 200 and 275. Index 9
  // would give 350, which is over the limit and becomes 0, and index 10 begins the pattern again.
  constexpr int kRun = 5;
  constexpr int kStepMilliseconds = 75;
  constexpr int kOddRunMilliseconds = 50;
  constexpr int kMaxMilliseconds = 300;
  const int delay = index % kRun * kStepMilliseconds + index / kRun % 2 * kOddRunMilliseconds;
  return delay > kMaxMilliseconds ? 0 : static_cast<float>(delay) / 1000;
}

}  // namespace

REGISTER_COMPONENT(LevelWaterArea, LevelDropArea, _deepWaterYPosition, _waterColor, _waterLinePrefab,
                   _extraDeepItemsParent, _keepItemWhileDragging, _allowCharacterSwimming);

Ref<LevelWaterArea> LevelWaterArea::GetClosesetWater(Vector2 point) {
  if (WaterList.empty()) return nullptr;
  // Dereferencing the result needs a list that is not empty, hence the test above.
  return *std::ranges::min_element(*WaterList, {},
                                   [&](const Ref<LevelWaterArea>& water) { return water->GetDistanceTo(point); });
}

void LevelWaterArea::OnActivate() {
  LevelDropArea::OnActivate();
  WaterList.push_back(this);
}

void LevelWaterArea::OnDeactivate() {
  LevelDropArea::OnDeactivate();
  RemoveFirst(WaterList, this);
}

void LevelWaterArea::OnLevelPostInit() {
  int index = 0;
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) {
    // A scene may have laid it above the surface. A save has it where it floated, which a box that was opened
    // afloat, and stands taller now, would otherwise sink below.
    if (!item->DidLoadPersistentData()) {
      item->GetObject().SetY(FixYPositionForWater(item->GetObject().GetPosition().y, *item));
    }
    // The height is corrected before this, since the handler takes a plain item's surface from
    // where its bounds are.
    SetAfloat(*item).PlayFloatingTween(GetStartDelay(index++));
  }
  InitDeepScenery(GetObject());
  if (_extraDeepItemsParent) InitDeepScenery(*_extraDeepItemsParent);
  LevelDropArea::OnLevelPostInit();
}

void LevelWaterArea::InitDeepScenery(const SceneObject& parent) {
  using Scenery = LevelWaterAreaDeepStationaryItemHandler;
  for (const auto& scenery : parent.GetComponentsInImmediateChildren<Scenery>(Include::Inactive)) scenery->Init(*this);
}

LevelWaterAreaItemHandler& LevelWaterArea::EnsureFloatingItemHandler(LevelItem& item) {
  return item.GetObject().GetOrAddComponent<LevelWaterAreaItemHandler>();
}

// The handler is initialised first, as the width of the water line is measured on the renderer
// that InitIfNeeded picks. Calling this again for the same item adds no second handler or line.
LevelWaterAreaItemHandler& LevelWaterArea::SetItemForWaterArea(LevelItem& item, bool createWaterLineIfNeeded) {
  LevelWaterAreaItemHandler& handler = EnsureFloatingItemHandler(item);
  handler.InitIfNeeded();
  handler.SetWaterArea(this);
  if (createWaterLineIfNeeded) handler.CreateWaterLineIfNeeded();
  return handler;
}

LevelWaterAreaItemHandler& LevelWaterArea::SetAfloat(LevelItem& item) {
  LevelWaterAreaItemHandler& handler = SetItemForWaterArea(item, true);
  handler.StartInWaterRoutine();
  SyncLevelItemsHierarchy(item);
  return handler;
}

void LevelWaterArea::SyncLevelItemsHierarchy(LevelItem& item) {
  // Depth first, so each one's carrier is in the water before it.
  for (const Ref<LevelItem>& carried : item.GetComponentsInChildren<LevelItem>()) {
    // The item itself can be among the results, and its caller has already set it up.
    if (carried == &item) continue;
    LevelWaterAreaItemHandler& handler = SetItemForWaterArea(*carried, true);
    carried->AssignCurrentDropAreaifExists();
    // Comes before the routine, which takes the surface height from the root of the pile.
    handler.AttachToCarrier();
    handler.StartInWaterRoutine();
  }
}

float LevelWaterArea::FixYPositionForWater(float fromY, LevelItem& item) const {
  // With the water's top at 5 and an item 3 high, the result is at most 3.5. A height of 2 stays
  // 2, so nothing is ever raised.
  return std::min(fromY, GetWorldBounds().GetMax().y - item.GetMyRenderer()->GetBounds().extents.y);
}

Ref<SceneObject> LevelWaterArea::GetParentWhileDragging() const {
  return _keepItemWhileDragging ? GetObject().GetParent() : nullptr;
}

Vector2 LevelWaterArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  Vector2 position = LevelDropArea::GetProperPositionToDropOnFromPosition(fromPosition, item);
  OverrideItemLandDestination(item, position);
  return position;
}

void LevelWaterArea::OverrideItemLandDestination(LevelItem& item, Vector2& destination) {
  destination.y = FixYPositionForWater(destination.y, item);
}

// The item is set afloat as the fall begins, and landingY is changed in place for the caller.
void LevelWaterArea::OnItemBeginFall(LevelItem& item, float& landingY) {
  landingY = FixYPositionForWater(landingY, item);
  SetAfloat(item);
}

std::optional<Tween> LevelWaterArea::OverrideItemFallTween(LevelItem& item) {
  // The wait moves nothing itself. It carries the update below, which ends it early once the item
  // is low enough.
  Tween carrier = Tween::Wait(item, kLongestFallSeconds);
  return carrier.OnUpdate(item, [carrier, &object = item.GetObject(), speed = 0.0f]() mutable {
    // The speed builds up from zero: after half a second it is -0.25 units per frame.
    speed += kGravity * Time::GetDelta();
    object.SetLocalY(object.GetLocalPosition().y + speed);
    if (object.GetLocalPosition().y < kCatchHeight) carrier.Cancel(Completion::Run);
  });
}

void LevelWaterArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  // Done again although the fall may have done it, because the restarted routine takes the surface
  // from where the item now lies.
  SetAfloat(item).Dip();
  TrySortChildren();
}

void LevelWaterArea::OnAllHierarchyChildrenDropAreaItemEndDrop(LevelDropArea& child, LevelItem& item) {
  LevelDropArea::OnAllHierarchyChildrenDropAreaItemEndDrop(child, item);
  // An area that belongs to an item is left out here, since that item's handler attaches what
  // lands in it through OnChildDropAreaItemEndDropAction.
  const Ref<ILevelEntity> owner = child.GetOwnerEntity();
  // What lands in an inside that was closed meanwhile lies hidden there, and does not float by itself.
  if (&child != this && owner && !owner.Is<LevelItem>() && item.GetObject().IsActiveInHierarchy())
    SetItemForWaterArea(item, true).SyncWaterPosition();
}

// Floating things are compared by their surface height, which holds still while they bob, so
// bobbing does not reorder them. Equal heights keep their order.
void LevelWaterArea::SortTransformsByPositionTopToBottom(std::vector<Ref<SceneObject>>& children) const {
  std::ranges::stable_sort(children, std::greater(), [](const Ref<SceneObject>& child) {
    const auto handler = child->GetComponent<LevelWaterAreaItemHandler>();
    return handler ? handler->GetWaterTargetYPosition() : child->GetPosition().y;
  });
}

}  // namespace game
