/*
 * Tracks the enabled undroppable areas in a shared list and computes the height at which something
 * let go over one should end up beneath it. Areas join and leave the list on activation and
 * deactivation, and sorting reorders that same list in place.
 */
#include "game/level/areas/level_undroppable_area.h"

#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumers.h"

namespace game {

namespace {
constexpr float kClearance = 0.1f;
constexpr float kRayReach = 1000;
constexpr int kRayGaps = 10;
}  // namespace

REGISTER_COMPONENT(LevelUndroppableArea, LevelConsumerAreaBase, _minItemsHeight, _dontAllowForgivingTest,
                   _dontAffectIfItemIsHigher);
REGISTER_COMPONENT(LevelNonCharacterUndroppableArea, LevelUndroppableArea);

void LevelUndroppableArea::SortedUndroppableAreas() { LevelConsumers::Sort(*List); }

void LevelUndroppableArea::OnActivate() {
  LevelConsumerAreaBase::OnActivate();
  List.push_back(this);
}

void LevelUndroppableArea::OnDeactivate() {
  LevelConsumerAreaBase::OnDeactivate();
  RemoveFirst(List, this);
}

float LevelUndroppableArea::GetDroppableY(Bounds1D fromXBounds) const {
  const float bottom = GetWorldBounds().GetMin().y;
  // An area owned by a character skips the rays and takes the lower of its bottom edge and the
  // character's own position.
  if (const auto owner = GetOwnerEntity().As<LevelItem>(); owner && owner->IsCharacter()) {
    return std::min(bottom, owner->GetObject().GetPosition().y) - kClearance;
  }

  const CShapeModel& shape = GetWorldShape();
  std::optional<float> lowest;
  // Eleven upward rays, both ends included, sample the underside: for bounds 2 to 4 they stand at
  // 2, 2.2 and so on up to 4.
  for (int i = 0; i <= kRayGaps; ++i) {
    const float x = Lerp(fromXBounds.min, fromXBounds.max, static_cast<float>(i) / kRayGaps);
    const auto hit = shape.Raycast({x, -kRayReach}, {x, kRayReach});
    if (hit && (!lowest || hit->point.y < *lowest)) lowest = hit->point.y;
  }
  // The lowest hit counts only if it stays at or above the bottom edge after the clearance. With
  // the bottom at 1, a hit at 1.5 gives 1.4, while a hit at 1.05, or none, gives 0.9.
  return (lowest && *lowest - kClearance >= bottom ? *lowest : bottom) - kClearance;
}

bool LevelNonCharacterUndroppableArea::CanConsumeItem(LevelItem& item) {
  return LevelUndroppableArea::CanConsumeItem(item) && !item.IsCharacter();
}

}  // namespace game
