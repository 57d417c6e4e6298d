/*
 * Keeps one item afloat: its surface height, its water line, its tilt and its links to what
 * carries it and what it carries. A per-frame routine runs while the item has a water area, and
 * ends through GetOutOfWater when a drag takes it past the banks or onto an obstacle. Handlers
 * form a tree in which those carried take their surface from the root, so links must be set before
 * the routine starts. The item's drag, landing and placing events relink the tree, restart the
 * routine or dry the item. Leaving the water clears the state but keeps the handler, so it can go
 * in again.
 */
#include "game/level/water/level_water_area_item_handler.h"
#include "game/core/persistence/persistent_data_manager.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "framework/utils/logging.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/rest/level_character_rest_area_base.h"
#include "game/level/characters/level_character.h"
#include "game/level/water/has_drag_behavior_inside_water_area.h"
#include "game/level/water/level_item_water_line.h"
#include "game/level/water/level_water_area.h"
#include "game/level/water/level_water_area_scenery_handlers.h"
#include "game/level/water/level_water_area_swim_item_handler.h"

namespace game {

namespace {

constexpr float kDipDepth = 0.1f;
constexpr float kDipSpeed = 1;
/// In square units. Anything smaller is pushed past.
constexpr float kMinObstacleArea = 2;

// The largest sideways movement in a frame that counts towards the tilt.
constexpr float kMaxTiltStep = 3;
constexpr float kTiltRate = 100;
constexpr float kRightingRate = 10;

// A character's measures, before its skeleton's scale.
constexpr float kCharacterSurfaceHeight = 2;
constexpr float kCharacterWidth = 3;
constexpr float kWakeOffset = -1.47f;

constexpr Vector2 kWakeScale{2.16648f, 1};
constexpr float kSwimmingCurveMultiplier = 0.01f;
/// For this long after a drag, a character is still getting upright.
constexpr float kCharacterSyncSeconds = 1;

// Null for no area, and for an area whose owner is not an item.
Ref<LevelItem> OwnerItemOf(Ref<LevelAreaBase> area) { return area ? area->GetOwnerEntity().As<LevelItem>() : nullptr; }

bool IsInsideWater(const LevelAreaBase& area) { return static_cast<bool>(area.GetComponentInParent<LevelWaterArea>()); }

}  // namespace

REGISTER_COMPONENT(LevelWaterAreaItemHandler, LevelWaterAreaItemHandlerBase, IgnoreEndLandEvent);

// These subscriptions stay when the item leaves the water, so the callbacks must cope with having
// no water area.
void LevelWaterAreaItemHandler::OnCreate() {
  _levelItem = GetComponent<LevelItem>();
  // Saved in mid-bob, it would rise a little with every visit.
  PersistentDataManager::OnPreSaveProgressAction.Add(this, &LevelWaterAreaItemHandler::RestIfBobbing);
  _levelItem->OnBeginDragAction.Add(this, [this](DragDropItemBase&, const PointerEvent& event) { OnBeginDrag(event); });
  _levelItem->OnEndDragAction.Add(this, [this](DragDropItemBase&, const PointerEvent& event) { OnEndDrag(event); });
  _levelItem->OnBeginLandAction.Add(this, &LevelWaterAreaItemHandler::OnBeginLand);
  _levelItem->OnEndLandAction.Add(this, &LevelWaterAreaItemHandler::OnEndLand);
  // A holder who is not in water makes the item leave it, as FloatWith does for any dry carrier.
  _levelItem->OnPlacedOnCharacterAction.Add(this,
                                            [this](LevelCharacter& holder, ItemOnCharacterType) { FloatWith(holder); });
  _levelItem->OnChildDropAreaItemEndDropAction.Add(this, [this](LevelDropArea&, LevelItem& item) {
    // What lands in a box that closed meanwhile lies hidden in it with the rest, and floats with the box, not by
    // itself.
    if (!GetWaterArea() || !item.GetObject().IsActiveInHierarchy()) return;
    // The item is linked to this one first, and then whatever it carries is brought along.
    LevelWaterArea::EnsureFloatingItemHandler(item).FloatWith(*_levelItem);
    GetWaterArea()->SyncLevelItemsHierarchy(item);
  });
}

// Runs once, at the first use in water, and needs the item that OnCreate found. A character is
// measured by its skeleton, anything else by the item's own renderer.
void LevelWaterAreaItemHandler::InitIfNeeded() {
  if (std::exchange(_didInit, true)) return;
  _levelItem->EnsureSortingGroup();
  _character = _levelItem.As<LevelCharacter>();
  if (!_character) return InitRenderer(*_levelItem->GetMyRenderer());

  InitRenderer(_character->GetMySkeletonAnimation());
  _character->GetClothingHandler().OnPutClothingAction.Add(this, &LevelWaterAreaItemHandler::OnCharacterPutClothing);
  LevelCharacterInteractionHandler& body = _character->GetInteractionHandler();
  body.OnBeginDropOnRestAreaAction.Add(this, [this](LevelCharacterRestAreaBase& area) {
    OnBeginLand(area);
    // Sitting down ends in no landing that would dry it.
    if (!IsInsideWater(area)) GetOutOfWater();
  });
  // No water line is made up front for what a character holds. SyncWaterLine still makes one if it
  // turns out to be needed.
  body.OnPutItemInBoneAction.Add(this, [this](LevelItem& item) {
    if (GetWaterArea()) LevelWaterArea::EnsureFloatingItemHandler(item).FloatWith(*_levelItem, false);
  });
}

void LevelWaterAreaItemHandler::OnCharacterPutClothing() { InitRenderer(GetRenderer()); }

Bounds LevelWaterAreaItemHandler::GetItemBounds() const { return GetRenderer().GetBounds(); }

float LevelWaterAreaItemHandler::GetSkeletonScale() const { return GetRenderer().GetObject().GetLocalScale().y; }

// The surface

void LevelWaterAreaItemHandler::SyncWaterPosition() {
  // Everything in a pile shares the root's surface, whatever its own height.
  if (const auto root = GetRootItemHandler()) {
    SetWaterTargetYPosition(root->GetWaterTargetYPosition());
  } else if (_character) {
    // A character at height 1 with a skeleton scale of 0.5 gets a surface at 1 + 2 * 0.5 = 2,
    // before the clamp.
    SetWaterTargetYPosition(ClampToWater(GetObject().GetPosition().y + kCharacterSurfaceHeight * GetSkeletonScale()));
  } else {
    SetWaterTargetYPosition(ClampToWater(GetFloatingHeight(GetItemBounds())));
  }
  // Comes last, as whether the line shows depends on where the surface is.
  SyncWaterLine();
}

void LevelWaterAreaItemHandler::CreateWaterLineIfNeeded() {
  // A character's width is a fixed measure, 1.5 at a scale of 0.5, so it does not depend on the
  // pose at this moment.
  if (!_waterLine) CreateWaterLine(_character ? kCharacterWidth * GetSkeletonScale() : GetItemBounds().GetSize().x);
}

void LevelWaterAreaItemHandler::SyncWaterLine() {
  const bool isShown = ShouldShowWaterLine();
  if (isShown) CreateWaterLineIfNeeded();
  ShowWaterLine(isShown);
}

// A pile shows no second line above one that is already visible, so a cup on a raft that has a
// line gets none.
bool LevelWaterAreaItemHandler::ShouldShowWaterLine() const {
  return !IsWaterLineVisibleInParents() && IsCrossedAt(GetItemBounds(), GetWaterYPosition());
}

// Looks all the way up, since a carrier without a line may itself lie on something that has one.
bool LevelWaterAreaItemHandler::IsWaterLineVisibleInParents() const {
  return _parentItemHandler &&
         (_parentItemHandler->IsWaterLineVisible() || _parentItemHandler->IsWaterLineVisibleInParents());
}

// Floating

void LevelWaterAreaItemHandler::Dip() {
  _floating.Cancel();
  // A character starts its floating animation during the dip. Other items wait for the end of the
  // move before they bob.
  if (_character) PlayFloatingTween(0);
  _floating = Tween::MoveY(this, GetObject().GetPosition().y - kDipDepth, Speed(kDipSpeed)).OnComplete(this, [this] {
    PlayFloatingTween(0);
  });
}

void LevelWaterAreaItemHandler::PlayFloatingTween(float delay) {
  if (!_character) return LevelWaterAreaItemHandlerBase::PlayFloatingTween(delay);
  // A character with this set keeps the animation that it has.
  if (_character->LockedCAHandler) return;
  _floating =
      Tween::Wait(this, delay).OnComplete(this, [this] { _character->GetAnimator().SetAnimation("Floating", true); });
}

// One run lasts until the water area is gone or a drag leaves the water. The obstacles are
// gathered once per run, so a restart is what renews them.
Routine LevelWaterAreaItemHandler::InWaterRoutine() {
  SyncWaterPosition();
  co_await NextFrame();

  const std::vector<Ref<CShape>> obstacles = FindObstacles();
  const auto swimmer = GetComponent<LevelWaterAreaSwimItemHandler>();
  float lastX = GetObject().GetPosition().x;
  // Starts at the full time, so a character that was not dragged counts as upright already.
  float secondsSinceDrag = kCharacterSyncSeconds;
  while (GetWaterArea()) {
    const float step = GetObject().GetPosition().x - std::exchange(lastX, GetObject().GetPosition().x);
    const bool isDragged = _levelItem->IsDragging();
    // GetOutOfWater also stops this routine, so nothing may follow it here.
    if (isDragged && HasLeftWater(obstacles)) co_return GetOutOfWater();

    secondsSinceDrag = isDragged ? 0 : secondsSinceDrag + Time::GetDelta();
    // Swimming is for an item that nothing carries and that is not being moved by other means.
    if (swimmer && !_parentItemHandler && !_levelItem->IsMoving()) swimmer->UpdateSwim(*_levelItem, *GetWaterArea());
    // The surface stays put while the item bobs through it.
    if (isDragged || _parentItemHandler || (_character && secondsSinceDrag < kCharacterSyncSeconds)) {
      SyncWaterPosition();
    } else {
      SyncWaterLine();
    }
    // A step of 5 is cut to 3, which at a frame time of 0.02 s adds 3 * 100 * 0.02 = 6 degrees.
    // Without a drag nothing is added, and the item rights itself.
    Tilt(isDragged ? Clamp(step, -kMaxTiltStep, kMaxTiltStep) * kTiltRate * Time::GetDelta() : 0);
    co_await NextFrame();
  }
}

void LevelWaterAreaItemHandler::Tilt(float degrees) {
  // Takes the angle the short way round, so 350 counts as -10 and is righted through 360 instead
  // of back through 180.
  const float angle = DeltaAngle(0, GetObject().GetLocalRotation()) + degrees;
  // A carried item keeps its own local rotation and leans with its carrier.
  if (angle != 0 && !_parentItemHandler)
    GetObject().SetLocalRotation(Lerp(angle, 0.0f, kRightingRate * Time::GetDelta()));
}

std::vector<Ref<CShape>> LevelWaterAreaItemHandler::FindObstacles() const {
  std::vector<Ref<CShape>> obstacles;
  for (const Ref<SceneObject>& child : GetWaterArea()->GetObject().GetChildren()) {
    // Leaves out the branch that holds this item, which would otherwise block itself, and the deep
    // scenery.
    if (GetObject().IsChildOf(*child) || child->HasComponent<LevelWaterAreaDeepStationaryItemHandler>()) continue;
    if (const auto other = child->GetComponent<LevelWaterAreaItemHandler>()) {
      // A size of 2 by 1 is an obstacle, and 1 by 1.5 is not. Items in deep water are passed over
      // whatever their size.
      const Vector2 size = other->_levelItem->GetSpriteLocalBounds().GetSize();
      if (!other->IsInDeepWater() && size.x * size.y >= kMinObstacleArea)
        obstacles.push_back(other->_levelItem->GetMyCShape());
    } else {
      std::ranges::copy(child->GetComponentsInChildren<CShape>(), std::back_inserter(obstacles));
    }
  }
  return obstacles;
}

bool LevelWaterAreaItemHandler::HasLeftWater(const std::vector<Ref<CShape>>& obstacles) const {
  const LevelWaterArea& water = *GetWaterArea();
  const Bounds bounds = GetItemBounds();
  const Bounds1D banks = water.GetWorldXBounds();
  CShape& shape = *_levelItem->GetMyCShape();
  // The shape must be brought up to date before the touch test, as the item has been moving.
  shape.UpdateTransformDataIfNeeded();
  if (bounds.GetMin().x < banks.min || bounds.GetMax().x > banks.max ||
      !water.GetWorldShape().IsTouching(shape.cShapeModel))
    return true;

  return std::ranges::any_of(obstacles, [&](const Ref<CShape>& obstacle) {
    // An obstacle may have been destroyed since the list was made, and one that this item now
    // carries does not count.
    if (!obstacle || obstacle->GetObject().IsChildOf(GetObject())) return false;
    obstacle->UpdateTransformDataIfNeeded();
    // The centre decides, so the item may overlap an obstacle at its edge and stay in.
    return obstacle->IsPointInsideShape(bounds.center);
  });
}

void LevelWaterAreaItemHandler::GetOutOfWater() {
  // Held here because the area is cleared below, while the behavior still needs to be told which
  // water it left.
  const Ref<LevelWaterArea> water = GetWaterArea();
  if (!water) return;
  const Ref<SceneObject> parent = GetObject().GetParent();
  // The parent is tested for null first, since an area that does not keep dragged items returns
  // null, which would match an item without a parent.
  if (parent && parent == water->GetParentWhileDragging()) _levelItem->DetachFromParentIfExists();

  StopInWaterRoutine();
  _floating.Cancel();
  SetWaterArea(nullptr);
  // The reference is emptied as well, so that a new line is made when the item next goes in.
  if (_waterLine) WenzoUtils::DestroyGeneric(std::exchange(_waterLine, nullptr)->GetObject());
  if (!_parentItemHandler) GetObject().SetLocalRotation(0);

  if (_character && _character->IsDragging()) _character->GetAnimator().OnBeginMovement();
  if (const auto behavior = _levelItem.As<IHasDragBehaviorInsideWaterArea>()) behavior->OnGettingOutOfWater(water);
  // Loops over a copy, so that the list may change while the children leave. A child that is
  // already dry returns at once.
  for (const auto& child : std::vector(_childrenItemHandler)) child->GetOutOfWater();
}

// What floats on what

Ref<LevelWaterAreaItemHandler> LevelWaterAreaItemHandler::GetRootItemHandler() const {
  // Null when nothing carries this item, which is then a root itself.
  Ref<LevelWaterAreaItemHandler> root = _parentItemHandler;
  while (root && root->_parentItemHandler) root = root->_parentItemHandler;
  return root;
}

void LevelWaterAreaItemHandler::SetItemHandlerParent(LevelWaterAreaItemHandler& parent) {
  if (&parent == this) return Utils::SystemLogError("parent can not be this!", this);
  // A loop of carriers would leave GetRootItemHandler running forever, so such a link is refused
  // and the old one kept.
  for (auto above = parent._parentItemHandler; above; above = above->_parentItemHandler) {
    if (above == this) return Utils::SystemLogError("parent can not be a child!", this);
  }
  // Removing the old link first keeps this from being listed twice when the parent is the same.
  DetachFromCurrentItemHandlerParent();
  _parentItemHandler = parent;
  parent._childrenItemHandler.push_back(this);
}

void LevelWaterAreaItemHandler::DetachFromCurrentItemHandlerParent() {
  if (const auto parent = std::exchange(_parentItemHandler, nullptr)) RemoveFirst(parent->_childrenItemHandler, this);
}

void LevelWaterAreaItemHandler::AttachToCarrier() {
  const Ref<SceneObject> parent = GetObject().GetParent();
  // The search starts at the parent, as it would otherwise find this very item.
  const Ref<LevelItem> carrier = parent ? parent->GetComponentInParent<LevelItem>() : nullptr;
  if (const auto handler = carrier ? carrier->GetComponent<LevelWaterAreaItemHandler>() : nullptr)
    SetItemHandlerParent(*handler);
}

void LevelWaterAreaItemHandler::FloatWith(LevelItem& carrier, bool createWaterLine) {
  const auto handler = carrier.GetComponent<LevelWaterAreaItemHandler>();
  // A carrier that is dry, or was never in water, takes the item out of it.
  if (!handler || !handler->GetWaterArea()) return GetOutOfWater();
  _floating.Cancel();
  // The water comes first, then the link, then the routine, whose first step reads the surface
  // through that link.
  handler->GetWaterArea()->SetItemForWaterArea(*_levelItem, createWaterLine);
  SetItemHandlerParent(*handler);
  StartInWaterRoutine();
}

// The item's events

void LevelWaterAreaItemHandler::OnBeginDrag(const PointerEvent& event) {
  // Done before the test for water, so the link is dropped even if the item is dry.
  DetachFromCurrentItemHandlerParent();
  const Ref<LevelWaterArea> water = GetWaterArea();
  if (!water) return;
  // Afresh, as the obstacles have moved since.
  StartInWaterRoutine();
  if (const auto behavior = _levelItem.As<IHasDragBehaviorInsideWaterArea>())
    behavior->OnBeginDragWhileInWater(*water, event);
  if (!_character || !water->AllowCharacterSwimming()) return;

  // Keeps the first value if a drag begins again before the last one ended, so the swimming value
  // is not saved as the normal one.
  if (!_curveMultiplierBeforeDrag) _curveMultiplierBeforeDrag = GetCurveMultiplier();
  SetCurveMultiplier(kSwimmingCurveMultiplier);
  if (!_waterLine) return;
  _waterLine->SetAltScale(kWakeScale);
  // Turns the ripple into a wake beside the swimmer, at -1.47 * 0.5 = -0.735 for a scale of 0.5.
  _waterLine->GetObject().SetLocalX(kWakeOffset * GetSkeletonScale());
}

void LevelWaterAreaItemHandler::OnEndDrag(const PointerEvent& event) {
  // Restored before the test for water, as the drag may well have ended on land.
  if (const auto curve = std::exchange(_curveMultiplierBeforeDrag, std::nullopt)) SetCurveMultiplier(*curve);
  const Ref<LevelWaterArea> water = GetWaterArea();
  if (!water) return;
  if (const auto behavior = _levelItem.As<IHasDragBehaviorInsideWaterArea>())
    behavior->OnEndDragWhileInWater(*water, event);
  if (!_character || !_waterLine) return;
  _waterLine->GetObject().SetLocalX(0);
  _waterLine->ReturnToCalculatedScale();
}

void LevelWaterAreaItemHandler::OnBeginLand(Ref<LevelAreaBase> area) {
  _floating.Cancel();
  DetachFromCurrentItemHandlerParent();
  const bool isKeptInWater = GetWaterArea() && GetWaterArea()->GetParentWhileDragging();
  // With a water area that keeps dragged items, one that lands in an owned area outside the water
  // dries at once, without waiting for the end of the landing.
  if (isKeptInWater && area && area->GetOwnerEntity() && !IsInsideWater(*area)) return GetOutOfWater();
  // Landing on another item links to it if that is afloat, and otherwise dries this one.
  if (const Ref<LevelItem> carrier = OwnerItemOf(area)) FloatWith(*carrier);
}

void LevelWaterAreaItemHandler::OnEndLand(Ref<LevelDropArea> area) {
  // The item stays in when it lands in water, on another item, or, if it is in deep water, in an
  // area that lies inside water. Landing on an item is settled by FloatWith in OnBeginLand.
  const bool staysIn =
      area.Is<LevelWaterArea>() || OwnerItemOf(area) || (area && IsInDeepWater() && IsInsideWater(*area));
  if (!staysIn && !IgnoreEndLandEvent) GetOutOfWater();
}

}  // namespace game
