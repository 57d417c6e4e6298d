#pragma once

#include "game/game.h"

namespace game {

class CShapeModel;

/// Both of these work in the shape's own space.
namespace WenzoUtils {

Bounds CalculateLocalBoundsFromCShapeModel(const CShapeModel& model);
/// The points of the outline, then those of a grid that lie inside. A count of 0 follows from the shape's size.
std::vector<Vector2> CreateLocalPointsForTouchTest(const CShapeModel& model, int pointsAmountX = 0,
                                                   int pointsAmountY = 0);

}  // namespace WenzoUtils

}  // namespace game
