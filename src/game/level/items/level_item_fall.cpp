// The long way down. `LevelFallQuery` chooses where to.
#include "game/core/camera/game_camera.h"
#include "game/core/utils/game_tweens.h"
#include "game/level/areas/drop/level_drop_area_handlers.h"
#include "game/level/areas/level_blocked_area.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/items/level_item.h"
#include "game/level/queries/level_drop_area_query.h"
#include "game/level/queries/level_fall_query.h"

namespace game {

namespace {

/// What a second adds to the speed, which is in units per frame.
constexpr float kGravity = -0.5f;
// Shared by the two sideways hops: the one that lines an item up before its fall and the one that
// takes it clear of a body.
constexpr float kSideHopSeconds = 0.2f;
constexpr float kEscapeSeconds = 0.1f;
constexpr float kEscapeHeight = 0.1f;

// Bounds of an eased fall's length; a gravity fall does not use them.
constexpr float kMinEasedFallSeconds = 1;
constexpr float kMaxEasedFallSeconds = 3;
constexpr float kLongestFall = 10;

}  // namespace

// `ChooseFall` returns one kind of fall and each kind goes to its own method. With none of the
// three, the item stays where it is and only stops counting as moving.
void LevelItem::FallFromRelease(Vector2 position, Ref<LevelUndroppableArea> body) {
  using namespace LevelFallQuery;
  const LevelFallQuery::Fall fall = ChooseFall(*this, position, body);
  if (const auto* onto = std::get_if<Onto>(&fall)) {
    FallToPositionOnDropArea(*onto->area, position, onto->point.x, onto->point.y);
  } else if (const auto* towards = std::get_if<TowardsFloor>(&fall)) {
    FallOnDropArea(*towards->floor);
  } else if (const auto* obstructed = std::get_if<Obstructed>(&fall)) {
    FallFromUndroppableArea(position, *obstructed->body);
  } else {
    SetMoving(false);
  }
}

// Falls only from above the area's upper edge. If that edge is at y = 2, an item at 5 falls, while
// one at 2 or 1.5 takes the short way through `DropOnDropArea`.
void LevelItem::FallOnDropArea(LevelDropArea& area) {
  const Vector2 position = GetObject().GetPosition();
  if (position.y <= area.GetWorldBounds().GetMax().y) return DropOnDropArea(area);
  const Vector2 target = area.GetProperPositionToDropOnFromPosition(position, *this);
  // The last argument skips the blocked-area check for this fall.
  FallToPositionOnDropArea(area, position, target.x, target.y, false);
}

// Aims for the height at which the body leaves room for the item's base, keeping the item's x. If
// that height is below the screen's lower edge at the base's centre, the item escapes instead of
// falling out of view.
void LevelItem::FallFromUndroppableArea(Vector2 position, LevelUndroppableArea& body) {
  const Bounds1D base = GetBottomXWorldBounds();
  const Vector2 target{GetObject().GetPosition().x, body.GetDroppableY(base)};
  if (target.y < GameCamera::Current->GetBottomOfScreenFromXPosition(base.GetCenter())) {
    return EscapeUndroppableArea(body);
  }

  const auto [area, isTouchOnly] = LevelDropAreaQuery::GetMostRelevantDropAreaUnderPosition(*this, target);
  if (area && !isTouchOnly) {
    return FallToPositionOnDropArea(*area, position, area->GetXPositionOnDropArea(position.x, *this), target.y);
  }
  // `FallToPosition` does not begin the landing itself, unlike `FallToPositionOnDropArea`, so it
  // has to be done here. `area` may be null or touch-only at this point.
  OnBeginLand(area);
  FallToPosition(position.y, target.y, false, target.x, area);
}

/// There is no room on the screen in front of the body, so the item goes on top of it or else beside it.
void LevelItem::EscapeUndroppableArea(LevelUndroppableArea& body) {
  // A body without an owner leaves `top` null, which leads to the sideways hop below.
  const Ref<ILevelEntity> owner = body.GetOwnerEntity();
  const Ref<LevelDropArea> top = owner ? owner->GetTransform().GetComponentInChildren<LevelDropArea>() : nullptr;
  // An area that refuses the item would send it back here for ever.
  if (!top || !top->IsActiveAndEnabled() ||
      !LevelDropAreaQuery::PerformBasicTests(*top, *this, top->GetWorldXBounds(), top->GetWorldXBounds())) {
    return DropAwayFromUndroppableArea(body);
  }

  SetItemOrientationForDropAreaIfPossible(*top);
  const Vector2 above = top->GetObject().GetPosition() + Vector2(0, kEscapeHeight);
  // The lift only brings the item over the area. The landing proper is a fresh drop that starts
  // once the lift completes.
  PlayLandingMotion(Tween::Move(this, above, kEscapeSeconds)).OnComplete(this, [this] { PerformBasicDrop(); });
}

// Hops sideways just far enough for the base to touch the body's edge, towards x = 0. With the
// item at x = 3.5, its base 3 to 4 and the body 2 to 6, the shift is 2 - 4 = -2, and the base ends
// at 1 to 2.
void LevelItem::DropAwayFromUndroppableArea(LevelUndroppableArea& body) {
  OnBeginLand(nullptr);
  const Bounds1D base = GetBottomXWorldBounds();
  const Bounds1D obstacle = body.GetWorldXBounds();
  const Vector2 position = GetObject().GetPosition();
  const float shift = position.x > 0 ? obstacle.min - base.max : obstacle.max - base.min;
  LandWith(GameTweens::JumpTo(this, position + Vector2(shift, 0), kSideHopSeconds));
}

// `from`, `targetY` and `xToFallFrom` come in world space. The target height is clamped to the
// area's bounds, so 3 becomes 2 for an area from 0 to 2, unless the area has a special item
// position, which then decides the height.
void LevelItem::FallToPositionOnDropArea(LevelDropArea& area, Vector2 from, float xToFallFrom, float targetY,
                                         bool considerBlockedAreas) {
  OnBeginLand(area);
  SetItemOrientationForDropAreaIfPossible(area);

  const Bounds bounds = area.GetWorldBounds();
  Vector2 to{from.x, area.HasSpecialItemPosition() ? area.GetProperPositionToDropOnFromPosition(from, *this).y
                                                   : Clamp(targetY, bounds.GetMin().y, bounds.GetMax().y)};

  // Has to come before the conversion below, since the area is given the height in world space.
  area.OnItemBeginFall(*this, to.y);
  const bool isLocal = static_cast<bool>(area.GetOwnerEntity());
  if (isLocal) {
    SetSortingOrder(SortingOrderType::WithItemParent);
    // Makes the area the item's parent, which `FallToPosition` and `Fall` rely on when `isLocal`
    // is set.
    AttachToOwnedArea(area);
    from = area.GetObject().InverseTransformPoint(from);
    to = area.GetObject().InverseTransformPoint(to);
  }
  FallToPosition(from.y, to.y, isLocal, xToFallFrom, area, {}, considerBlockedAreas);
}

// `currentY` and `targetY` are in the parent's space when `isLocal` is set, but `xToFallFrom` is
// in world space either way.
void LevelItem::FallToPosition(float currentY, float targetY, bool isLocal, float xToFallFrom, Ref<LevelDropArea> area,
                               Callback<> onFinish, bool considerBlockedAreas) {
  // Must come first: otherwise `GetParent` below would give the old sorting transform instead of
  // the area.
  DisposeSortingTransformIfExists();
  const float worldY = isLocal ? GetObject().GetParent()->TransformPoint({0, targetY}).y : targetY;
  // If a blocked area takes the item, no fall starts here and `onFinish` is not called from here.
  if (considerBlockedAreas && CheckForBlockedAreas({xToFallFrom, worldY})) return;

  // Captures by value because it may run after the hop, when this call has long returned.
  const auto fall = [=, this] { Fall(currentY, targetY, isLocal, area, onFinish); };
  const Vector2 position = GetObject().GetPosition();
  if (Approximately(Vector2(xToFallFrom, position.y), position)) return fall();

  SetSortingOrder(SortingOrderType::Dragging);
  PlayLandingMotion(GameTweens::JumpTo(this, {xToFallFrom, position.y}, kSideHopSeconds))
      .OnComplete(this, [this, fall] {
        SetSortingOrder(SortingOrderType::Default);
        fall();
      });
}

bool LevelItem::CheckForBlockedAreas(Vector2 position) {
  // Iterates over a copy, so `TryAffect` may change the list meanwhile; the null test skips areas
  // that are gone. The first area that takes the item ends the search.
  const std::vector<Ref<LevelBlockedArea>> areas = LevelBlockedArea::List;
  return std::ranges::any_of(areas, [&](const auto& area) { return area && area->TryAffect(*this, position); });
}

// Puts a sorting transform at the landing spot and makes the item its child, so that falling means
// bringing the local y down to 0.
void LevelItem::Fall(float currentY, float targetY, bool isLocal, Ref<LevelDropArea> area, Callback<> onFinish) {
  const Ref<SceneObject> parent = isLocal ? GetObject().GetParent() : nullptr;
  const Vector2 spot = parent ? parent->TransformPoint({GetObject().GetLocalPosition().x, targetY})
                              : Vector2(GetObject().GetPosition().x, targetY);
  const bool keepsOnTop = parent && area && area->HasComponent<LevelDropAreaKeepOnTopWhileFalling>();
  CreateSortingTransform(keepsOnTop ? nullptr : parent, spot);
  FixSortingOrderForLanding(*_sortingTransform);
  // Read after the reparenting, when the local y is the height above the landing spot.
  _lastFallDistance = isLocal ? GetObject().GetLocalPosition().y : currentY - targetY;

  PlayLandingMotion(StartFallMotion(area)).OnComplete(this, [this, onFinish, keepsOnTop, parent] {
    // An item kept on top falls outside the area's hierarchy. The sorting transform must join the
    // area before `OnEndLand`, which finds the area through the parent.
    if (keepsOnTop && _sortingTransform) _sortingTransform->SetParent(parent);
    OnEndLand();
    onFinish();
  });
}

// The area's own tween goes first, then the item's, then an eased move, and gravity if no ease is
// set. Needs `_lastFallDistance` and the sorting transform from `Fall`.
Tween LevelItem::StartFallMotion(Ref<LevelDropArea> area) {
  if (const std::optional<Tween> tween = area ? area->OverrideItemFallTween(*this) : std::nullopt) return *tween;
  if (const std::optional<Tween> tween = OverrideItemFallTween(area)) return *tween;
  const Ease ease = GetLandTweenEaseType();
  if (ease != Ease::None) return Tween::MoveLocalY(this, 0, GetLandTweenDuration(_lastFallDistance)).With(ease);
  return PlayGravityFall(Bounce());
}

float LevelItem::GetLandTweenDuration(float distance) const {
  // A distance of 0 takes 1 second, 5 takes 2 and 10 takes 3.
  return Lerp(kMinEasedFallSeconds, kMaxEasedFallSeconds, distance / kLongestFall);
}

// The wait tween moves nothing: it supplies the updates and limits the fall to `maxSeconds`. The
// speed lives in the mutable lambda and carries over from frame to frame.
Tween LevelItem::PlayGravityFall(Bounce bounce, Callback<> onContact) {
  Tween carrier = Tween::Wait(this, bounce.maxSeconds);
  return carrier.OnUpdate(this, [=, this, speed = 0.0f](float value) mutable {
    speed += kGravity * Time::GetDelta();
    const float y = GetObject().GetLocalPosition().y + speed;
    // The item is never placed below the landing spot, but contact is judged by the unclamped `y`.
    GetObject().SetLocalY(std::max(y, 0.0f));
    if (y >= 0) return;

    onContact();
    // A fast enough contact turns the speed round: -0.2 with a factor of 0.5 becomes 0.1 upwards.
    // A slower one ends the tween early and still runs its completion, which the landing depends
    // on.
    if (speed < -bounce.minSpeed) {
      speed *= -bounce.factor;
    } else {
      OnEndDragTweenUpdate(value);
      carrier.Cancel(Completion::Run);
    }
  });
}

}  // namespace game
