/*
 * Decides which items may rest on an area, where exactly they land, and who hears of it.
 * Acceptance is a chain of checks that subclasses extend. A landing point is found in two steps,
 * first the height and then the x, since a slanted outline has different edges at each height.
 * Begin, end and pick-up notices go to the area's own subscribers, then to the owning item, then
 * up through the drop areas of the hierarchy. The items are the children of the area's object, so
 * child order and parenting are the state that the queries, the release and the sorting share.
 */
#include "game/level/areas/level_drop_area.h"

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "game/core/sorting/sorting_element.h"
#include "game/level/areas/area_conditions.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"
#include "game/level/queries/level_consumers.h"

namespace game {

namespace {

/// Keeps a point off the outline, where it would be neither in nor out.
constexpr float kEdgeMargin = 0.01f;
/// On an area at least this deep, what comes from above lands a little way in from the back.
constexpr float kDeepArea = 1.5f;
// Taken off the landing height: a point at y 2 on the back edge becomes 1.9.
constexpr float kBackMargin = 0.1f;
// Rays start this far out on either side of x 0, so they begin outside any area within that range.
constexpr float kRayReach = 10'000;

/// A child may be the stand-in that an item has while it lands.
Ref<LevelItem> ItemOfChild(const SceneObject& child) {
  const auto item = child.GetComponent<LevelItem>();
  return item || child.GetChildCount() == 0 ? item : child.GetChild(0).GetComponent<LevelItem>();
}

Ref<LevelItem> FirstCharacter(const std::vector<Ref<LevelItem>>& items) {
  const auto found = std::ranges::find_if(items, [](const Ref<LevelItem>& item) { return item->IsCharacter(); });
  return found == items.end() ? nullptr : *found;
}

/// The item itself, or one that rides on it.
Ref<LevelItem> FindCarriedCharacter(LevelItem& item) {
  if (item.IsCharacter()) return item;
  // Asking for carried items first avoids a search through the children of an item that holds
  // none.
  return item.HasLevelItemsOnSelf() ? FirstCharacter(item.GetComponentsInChildren<LevelItem>()) : nullptr;
}

bool IsOrIsOnCharacter(const LevelItem& item) {
  // Searches upwards from the item, itself included, where FindCarriedCharacter searches
  // downwards.
  return static_cast<bool>(FirstCharacter(item.GetObject().GetComponentsInParent<LevelItem>()));
}

}  // namespace

REGISTER_COMPONENT(LevelDropArea, LevelConsumerAreaBase, _itemOrientationType, _allowOverlappingItems,
                   _canConsumeCharacters, _maxItemsHeight, _maxItemsWidth);

void LevelDropArea::SortDropAreas() { LevelConsumers::Sort(*List); }

void LevelDropArea::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  // The children are first sorted once the level has been initialised, not here.
  LevelManager::OnPostInitAction.Add(this, &LevelDropArea::OnLevelPostInit);
}

void LevelDropArea::OnActivate() {
  LevelConsumerAreaBase::OnActivate();
  List.push_back(this);
}

void LevelDropArea::OnDeactivate() {
  LevelConsumerAreaBase::OnDeactivate();
  RemoveFirst(List, this);
}

bool LevelDropArea::CanConsumeItem(LevelItem& item) {
  // The checks run from left to right and stop at the first refusal.
  return LevelConsumerAreaBase::CanConsumeItem(item) && EnsureLivingBeingProtection(item) && AcceptsCharactersOn(item);
}

bool LevelDropArea::EnsureLivingBeingProtection(LevelItem& item) const {
  // Refuses only when all three hold: the area belongs to an item, a living being would come with
  // the drop, and the handler is present here or further up.
  return !GetOwnerEntity().Is<LevelItem>() || !LevelConsumerAreaNoLivingBeingHandler::CarriesLivingBeing(item) ||
         !GetComponentInParent<LevelConsumerAreaNoLivingBeingHandler>();
}

bool LevelDropArea::AcceptsCharactersOn(LevelItem& item) const {
  // A tray with a character on it is refused just like the character.
  if (!CanConsumeCharacters()) return !FindCarriedCharacter(item);
  const auto owner = GetOwnerEntity().As<LevelItem>();
  // Only the item and what it stands on are looked at here. A tray carrying a character therefore
  // passes, even onto another character, and ShakeOffCarriedCharacter deals with the rider after
  // the landing.
  if (!owner || !IsOrIsOnCharacter(item)) return true;
  const Ref<LevelDropArea> support = owner->GetCurrentDropArea();
  // A character may not end up on another, nor get round a refusal by way of furniture: a chair
  // that takes characters refuses them while it stands on a table that doesn't.
  return !IsOrIsOnCharacter(*owner) && (!support || support->CanConsumeCharacters());
}

Vector2 LevelDropArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  const CShapeModel& shape = GetWorldShape();
  const Bounds bounds = GetWorldBounds();
  const float depth = bounds.GetSize().y;
  const Vector2 position = item.GetObject().GetPosition();

  // A wide thing lies along the middle of a thin shelf.
  Vector2 landing(position.x, bounds.center.y);
  // A shelf from y 2 to 2.2 is 0.2 deep, so an item 1 wide coming from above keeps its x and lands
  // at 2.1. Items from below the middle, or no wider than the area is deep, go to the nearest
  // point instead.
  if (position.y <= bounds.center.y || depth >= item.GetBottomXLocalBounds().GetSize()) {
    landing = shape.GetClosesetPoint(fromPosition);
    // On an area from y 0 to 2, an item at y 3 gets the nearest point at 2 and lands at 1.9. One
    // that would land on the bottom edge is lifted to 0.01.
    if (depth > kDeepArea && position.y > bounds.GetMax().y) {
      landing.y -= kBackMargin;
    } else if (landing.y < bounds.GetMin().y + kEdgeMargin) {
      landing.y += kEdgeMargin;
    }
  }
  // The x comes last because the edges are taken at the final height.
  return {GetXPositionOnDropArea(landing.x, item, landing.y), landing.y};
}

float LevelDropArea::GetXPositionOnDropArea(float fromXPosition, LevelItem& item, std::optional<float> y) {
  const float width = GetBaseWidthHere(item);
  // What can't fit at all is centred.
  if (width > GetLocalXBounds().GetSize()) return GetWorldXBoundsForItemPositionCalculation().GetCenter();

  // With edges at 0 and 10, a base 2 wide at x 0.5 reaches from -0.5 to 1.5. It is 0.5 past the
  // left edge, so x becomes 1.
  const Bounds1D base(fromXPosition, width);
  const Bounds1D edges = GetEdgesAt(y);
  const float pastLeft = std::max(edges.min - base.min, 0.0f);
  const float pastRight = std::max(base.max - edges.max, 0.0f);
  // A base that sticks out on both sides at this height stays where it is, as a shift would only
  // move the overhang.
  return pastLeft > 0 && pastRight > 0 ? fromXPosition : fromXPosition + pastLeft - pastRight;
}

float LevelDropArea::GetBaseWidthHere(LevelItem& item) const {
  const auto orientation = item.GetOrientationHandler();
  // The width is the one the item will have here: if the area sets an orientation, that counts
  // rather than how the item lies now.
  if (!orientation || _itemOrientationType == ItemOrientationType::None) return item.GetBottomXLocalBounds().GetSize();
  return orientation->GetSizeForOrientation(_itemOrientationType).x;
}

Bounds1D LevelDropArea::GetEdgesAt(std::optional<float> y) const {
  Bounds1D edges = GetWorldXBoundsForItemPositionCalculation();
  if (!y) return edges;

  const Bounds bounds = GetWorldBounds();
  // A ray along the very top or bottom of the outline might miss it, so the height is moved just
  // inside. With the bottom at 2, a height of 2.005 becomes 2.01.
  if (std::abs(*y - bounds.GetMin().y) < kEdgeMargin) {
    y = bounds.GetMin().y + kEdgeMargin;
  } else if (std::abs(*y - bounds.GetMax().y) < kEdgeMargin) {
    y = bounds.GetMax().y - kEdgeMargin;
  }
  const Vector2 farLeft(-kRayReach, *y);
  const Vector2 farRight(kRayReach, *y);
  const CShapeModel& shape = GetWorldShape();
  // One ray from each side finds the outermost edges at this height. A gap in between goes
  // unnoticed, and a ray without a hit leaves the overall bound in place.
  if (const auto hit = shape.Raycast(farLeft, farRight)) edges.min = hit->point.x;
  if (const auto hit = shape.Raycast(farRight, farLeft)) edges.max = hit->point.x;
  return edges;
}

Vector2 LevelDropArea::GetRandomPositionForItem(LevelItem& item, std::optional<float> forceX,
                                                std::optional<float> forceY) {
  const Bounds bounds = GetWorldBounds();
  const float x = forceX ? *forceX : Random::Range(bounds.GetMin().x, bounds.GetMax().x);
  const float y = forceY ? *forceY : Random::Range(bounds.GetMin().y, bounds.GetMax().y);
  // The point is drawn from the bounding box, which may be larger than the outline, so it still
  // has to be brought onto the area. That can shift a forced x or y too.
  return GetProperPositionToDropOnFromPosition({x, y}, item);
}

bool LevelDropArea::OverrideCharacterEndDropAnimation(LevelItem& character) {
  // Without an answer from a subscriber the usual animation plays.
  return OverrideCharacterEndDropAnimationAction(character).value_or(false);
}

void LevelDropArea::OnItemBeginDrop(LevelItem& item) {
  OnItemBeginDropAction(item);
  if (const auto owner = GetOwnerEntity().As<LevelItem>()) owner->OnChildDropAreaItemBeginDrop(*this, item);
  NotifyAllHierarchyParents(&LevelDropArea::OnAllHierarchyChildrenDropAreaItemBeginDrop, item);
}

void LevelDropArea::OnItemEndDrop(LevelItem& item) {
  // Comes before the notices, so a rider has been told to drop before anyone hears of the landing.
  ShakeOffCarriedCharacter(item);
  OnItemEndDropAction(item);
  if (const auto owner = GetOwnerEntity().As<LevelItem>()) owner->OnChildDropAreaItemEndDrop(*this, item);
  NotifyAllHierarchyParents(&LevelDropArea::OnAllHierarchyChildrenDropAreaItemEndDrop, item);
}

void LevelDropArea::OnItemPickUp(LevelItem& item) {
  OnItemPickUpAction(item);
  if (const auto owner = GetOwnerEntity().As<LevelItem>()) owner->OnChildDropAreaItemPickUp(*this, item);
  NotifyAllHierarchyParents(&LevelDropArea::OnAllHierarchyChildrenDropAreaItemPickUp, item);
}

/// No character stays on another, not even by way of a tray.
void LevelDropArea::ShakeOffCarriedCharacter(LevelItem& item) const {
  const auto owner = GetOwnerEntity().As<LevelItem>();
  // Matters only on an area whose owner is a character or is carried by one, and only for an item
  // that has others on it.
  if (!owner || !item.HasLevelItemsOnSelf() || !IsOrIsOnCharacter(*owner)) return;
  if (const Ref<LevelItem> character = FindCarriedCharacter(item)) character->PerformBasicDrop();
}

void LevelDropArea::NotifyAllHierarchyParents(Notice notice, LevelItem& item) {
  // The search starts at this object, so the area itself gets the notice too, with itself as the
  // child. Inactive areas are included, and a subclass's override is the one called.
  for (const auto& area : GetObject().GetComponentsInParent<LevelDropArea>(Include::Inactive)) {
    std::invoke(notice, *area, *this, item);
  }
}

void LevelDropArea::OnAllHierarchyChildrenDropAreaItemBeginDrop(LevelDropArea& child, LevelItem& item) {
  // An override that doesn't call this keeps the subscribers from hearing of it.
  OnAllHierarchyChildrenDropAreaItemBeginDropAction(child, item);
}

void LevelDropArea::OnAllHierarchyChildrenDropAreaItemEndDrop(LevelDropArea& child, LevelItem& item) {
  OnAllHierarchyChildrenDropAreaItemEndDropAction(child, item);
}

void LevelDropArea::OnAllHierarchyChildrenDropAreaItemPickUp(LevelDropArea& child, LevelItem& item) {
  OnAllHierarchyChildrenDropAreaItemPickUpAction(child, item);
}

std::vector<Ref<LevelItem>> LevelDropArea::GetImmediateChildrenItems() const {
  std::vector<Ref<LevelItem>> items;
  for (int i = 0; i < GetObject().GetChildCount(); ++i) {
    // Children without an item, such as plain decoration, are skipped.
    if (const Ref<LevelItem> item = ItemOfChild(GetObject().GetChild(i))) items.push_back(item);
  }
  return items;
}

Ref<LevelItem> LevelDropArea::GetFirstChildItem() const {
  // Looks no further than the first child, so it can be null while later children are items.
  return GetObject().GetChildCount() > 0 ? ItemOfChild(GetObject().GetChild(0)) : nullptr;
}

void LevelDropArea::ReleaseItemsWhere(const ItemPredicate& predicate) {
  if (GetObject().GetChildCount() == 0) return;
  const bool wasEnabled = IsEnabled();
  // Disabled, the area is off the lists and the dropped items can't land on it again. Enabling it
  // afterwards puts it at the end of those lists.
  SetEnabled(false);
  // Goes through a copy, since detaching changes the children during the loop.
  for (const Ref<LevelItem>& item : GetImmediateChildrenItems()) {
    if (predicate && !predicate(*item)) continue;
    item->DetachFromParentIfExists();
    item->PerformBasicDrop();
  }
  SetEnabled(wasEnabled);
}

void LevelDropArea::SortTransformsByPositionTopToBottom(std::vector<Ref<SceneObject>>& children) const {
  // Children at the same height keep their order, so sorting again doesn't swap them.
  std::ranges::stable_sort(children, std::greater(),
                           [](const Ref<SceneObject>& child) { return child->GetPosition().y; });
}

bool LevelDropArea::TrySortChildren() {
  if (GetObject().GetChildCount() == 0 || !GetComponentInParent<SortingGroup>(Include::Inactive)) return false;
  std::vector<Ref<SceneObject>> children = GetObject().GetChildren();
  SortTransformsByPositionTopToBottom(children);

  using enum LevelItem::SortingOrderType;
  // Counts up from a base that depends on whether the area has an owner. Children at y 3, 1 and 2
  // get base, base + 2 and base + 1, so the lowest is drawn last.
  int order = static_cast<int>(GetOwnerEntity() ? WithItemParent : Default);
  for (const Ref<SceneObject>& child : children) {
    if (const auto item = child->GetComponent<LevelItem>()) {
      item->SetSortingOrder(order);
      // Where overlapping is allowed, an item must not keep others away from the space around it.
      if (ShouldAllowOverlappingItems()) item->DisableUndroppableArea();
    } else if (const auto group = child->GetComponent<SortingGroup>()) {
      group->SetSortingOrder(order);
    } else if (const auto renderer = child->GetComponent<Renderer>()) {
      renderer->SetSortingOrder(order);
    }
    ++order;
  }
  // The orders below have changed, so the sorting elements are told that what they hold is out of
  // date.
  for (const auto& element : GetComponentsInChildren<SortingElement>(Include::Inactive)) element->SetDirty();
  return true;
}

}  // namespace game
