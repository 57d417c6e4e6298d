#pragma once

#include <span>
#include <vector>

#include "game/core/shapes/bounds_1d.h"

namespace game {

class GameShape;
class ILevelEntity;
class LevelItem;
class LevelUndroppableArea;

/// Whether something's body is in an item's way.
namespace LevelUndroppableAreaQuery {

/// An undroppable area, and its world x-bounds when they were measured.
struct Body {
  Ref<LevelUndroppableArea> area;
  Bounds1D xBounds;
};

/// The live undroppable areas in the registry's order, each measured once, when they are first needed. A query that
/// looks down many columns keeps one of these while nothing moves, and so reads no area that is not near the item.
class Bodies {
 public:
  std::span<const Body> Get();

 private:
  std::optional<std::vector<Body>> _bodies;
};

/// The two overlap in x, and the area minds this item.
bool PerformBasicTests(LevelUndroppableArea& area, LevelItem& item, Bounds1D itemXBounds);
bool PerformBasicTests(const Body& body, LevelItem& item, Bounds1D itemXBounds);
bool IsItemHeightFitAreaNeeds(const LevelItem& item, const LevelUndroppableArea& area);

/// At a release. Unless the area forbids it, only the middle of the item's base has to be clear.
bool CanAffectItemOnDrop(LevelItem& item, LevelUndroppableArea& area, Bounds1D itemXBounds, float y);
/// At the end of a fall, where the whole base has to be clear.
bool CanAreaAffectItemStrict(LevelItem& item, LevelUndroppableArea& area, Bounds1D itemXBounds, float y);

bool IsXBoundsTouching(LevelUndroppableArea& area, Bounds1D xBounds, float y);
bool IsPointOfItemTouching(const LevelItem& item, LevelUndroppableArea& area, Vector2 point);
bool IsGameShapeOfItemTouching(const LevelItem& item, LevelUndroppableArea& area, GameShape& shape);

/// Lowers the point until the item would stand in none of them, and gives the last one that was in the way. Items that
/// rest on a drop area are not in the way.
Ref<LevelUndroppableArea> GetDownmostUndroppableArea(LevelItem& item, Vector2& point, Bodies& bodies,
                                                     Ref<ILevelEntity> ownerToIgnore = {});

}  // namespace LevelUndroppableAreaQuery

}  // namespace game
