/*
 * Places a caught item on a fishing rod's bait. The item becomes a child of the bait's target drop
 * area, is turned head down, and then jumps or swims to a point worked out in that area's space.
 * OnCreate fetches the LevelItem that this move relies on.
 */
#include "game/content/fishing/level_fishing_rod_target_item_handler.h"

#include "engine/render/renderer.h"
#include "game/content/fishing/level_fishing_rod_bait.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelFishingRodTargetItemHandler, Component, _baitPoint);

void LevelFishingRodTargetItemHandler::OnCreate() { _levelItem = GetComponent<LevelItem>(); }

void LevelFishingRodTargetItemHandler::GoToFishingRodBait(LevelFishingRodBait& bait, bool snap, bool disable) {
  LevelDropArea& area = *bait.GetTargetDropArea();
  SceneObject& target = GetObject();
  target.SetParent(area.GetObject());
  _levelItem->AssignCurrentDropAreaifExists();
  target.SetLocalRotation(-90);

  // Head down, its side against the middle of the bait.
  const Bounds baitBounds = bait.GetMyRenderer()->GetBounds();
  // The turn by -90 degrees lays the sprite's own height along x, so half of it is the sideways
  // gap: a bait centred at x 4 and a half height of 0.5 give 3.5.
  const float halfHeight = _levelItem->GetSpriteLocalBounds().extents.y;
  Vector2 point = area.GetObject().InverseTransformPoint({baitBounds.center.x - halfHeight, baitBounds.center.y});
  if (_baitPoint) point -= _baitPoint->GetPosition() - _levelItem->GetMyRenderer()->GetBounds().center;

  if (snap) {
    target.SetLocalPosition3D({point, 0});
  } else {
    Tween::MoveLocal(target, point, Speed{kSwimSpeed});
  }
  // Takes effect at once, even while the swim is still under way.
  if (disable) _levelItem->SetEnabled(false);
}

}  // namespace game
