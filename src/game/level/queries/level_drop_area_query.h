#pragma once

#include <span>

#include "game/core/shapes/bounds_1d.h"
#include "game/level/queries/level_undroppable_area_query.h"

namespace game {

class GameShapeBase;
class ILevelEntity;
class LevelConsumerAreaBase;
class LevelDropArea;
class LevelItem;

/// Whether an item fits on a drop area, and which one it falls onto.
namespace LevelDropAreaQuery {

/// The two overlap in x, accept each other, and the item fits.
bool PerformBasicTests(LevelDropArea& area, LevelItem& item, Bounds1D areaXBounds, Bounds1D itemXBounds);
bool CanItemHeightFitInsideDropArea(const LevelItem& item, const LevelDropArea& area);
bool CanItemWidthFitInsideDropArea(const LevelItem& item, LevelDropArea& area);

enum class Contact { None, TouchOnly, Inside };

/// How an item at that position meets an area that would take it. `testArea` lends its shape in place of the area's.
Contact IsDroppableUnderItem(LevelItem& item, LevelDropArea& area, Vector2 position, Bounds1D itemXBounds,
                             GameShapeBase& touchShape, Ref<LevelConsumerAreaBase> testArea = {});

struct AreaUnder {
  Ref<LevelDropArea> area;
  bool isTouchOnly = false;
};

/// The first in the registry that would take the item at that position.
AreaUnder GetMostRelevantDropAreaUnderPosition(LevelItem& item, Vector2 position);

/// A point on a drop area.
struct Spot {
  Ref<LevelDropArea> area;
  Vector2 point;
};

/// The nearest of these areas straight below, where none of the bodies would hide the item. An area around the
/// position itself counts only when it is a floor, or with `startInsideAlwaysCounts`.
std::optional<Spot> GetDropAreaToFallOn(LevelItem& item, Vector2 position, std::span<const Ref<LevelDropArea>> areas,
                                        LevelUndroppableAreaQuery::Bodies& bodies,
                                        bool startInsideAlwaysCounts = false);
/// False where the item would end up hidden behind one of the bodies at least as tall.
bool CanItemFallOnDropArea(LevelDropArea& area, LevelItem& item, Bounds1D itemXBounds, Vector2 point,
                           LevelUndroppableAreaQuery::Bodies& bodies);
bool IsEntityBlockingDropArea(const ILevelEntity& entity, const LevelDropArea& area, Vector2 point);
std::optional<Vector2> TryGetPointToFallOn(Vector2 from, LevelDropArea& area);

}  // namespace LevelDropAreaQuery

}  // namespace game
