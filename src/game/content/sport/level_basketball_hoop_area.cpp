/*
 * Decides whether a released item goes to the hoop, and sends on whatever ends its drop there. A
 * release tries the base class's interaction first and only then the random shot, which moves the
 * item over the ring and drops it again. When a drop ends in the ring, the area switches itself
 * off, passes the item down, switches back on and starts the net animation.
 */
#include "game/content/sport/level_basketball_hoop_area.h"

#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"
#include "game/core/utils/game_tweens.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/queries/level_drop_area_query.h"

namespace game {

REGISTER_COMPONENT(LevelBasketballHoopArea, LevelSingleCenteredItemDropArea, _dropAreaToFallOn, _front,
                   _frontSkeletonAnimation);

bool LevelBasketballHoopArea::CanConsumeItem(LevelItem& item) {
  return LevelSingleCenteredItemDropArea::CanConsumeItem(item) && !item.AllowBasicDropOnly;
}

bool LevelBasketballHoopArea::TryLevelItemDropInteraction(LevelItem& item) {
  if (LevelSingleCenteredItemDropArea::TryLevelItemDropInteraction(item)) return true;
  const Vector2 position = item.GetObject().GetPosition();
  const bool isUnder = LevelDropAreaQuery::IsDroppableUnderItem(item, *this, position, item.GetWorldXBounds(),
                                                                item.GetWorldTouchGameShapeNoTransform()) !=
                       LevelDropAreaQuery::Contact::None;
  // Two releases in three near the ring take the ordinary way down.
  if (!isUnder || Random::Range(0.0f, 1.0f) <= kShotThreshold || !LevelUtils::CanItemInteractWithConsumer(item, *this))
    return false;
  item.SetSortingOrder(LevelItem::SortingOrderType::WithItemParent);
  // With the hoop at x = 4 the jump ends somewhere from 3.5 to 4.5, at the hoop's own height.
  const Vector2 target = Vector2(GetObject().GetPosition()) + Vector2(Random::Range(-kShotSpread, kShotSpread), 0);
  GameTweens::JumpTo(item.GetObject(), target, kShotSeconds).OnComplete(&item, [item = Ref<LevelItem>(&item)] {
    item->PerformBasicDrop(false);
  });
  // The release counts as handled at once; the drop itself follows when the jump ends.
  return true;
}

void LevelBasketballHoopArea::OnItemEndDrop(LevelItem& item) {
  LevelSingleCenteredItemDropArea::OnItemEndDrop(item);
  // Nothing stays in the ring: it falls out below.
  // Or the fall would find the ring itself in its way.
  SetEnabled(false);
  if (_dropAreaToFallOn) {
    const Vector2 below = _dropAreaToFallOn->GetObject().GetPosition();
    item.FallToPositionOnDropArea(*_dropAreaToFallOn, item.GetObject().GetPosition(), below.x, below.y, true);
  } else {
    item.PerformBasicDrop(false);
  }
  // Reached from both branches, so the ring can catch the next ball.
  SetEnabled(true);
  PlayDunk();
}

void LevelBasketballHoopArea::PlayDunk() {
  if (!_front) return;
  // Read before the front is detached, since the second timer needs it to put the front back.
  const Ref<SceneObject> parent = GetObject().GetParent();
  _front->SetParent(nullptr);
  Tween::After(this, 0.1f, [this] {
    if (!_frontSkeletonAnimation) return;
    _frontSkeletonAnimation->SetAnimation(0, "Dunk", false);
    // Queued on the same track, so it follows the single run of Dunk.
    _frontSkeletonAnimation->QueueAnimation(0, "Idle", false);
  });
  Tween::After(this, 0.5f, [this, parent] {
    if (_front) _front->SetParent(parent);
  });
}

}  // namespace game
