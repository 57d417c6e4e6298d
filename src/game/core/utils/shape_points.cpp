/*
 * Turns a shape into sample points for a touch test, all relative to the shape. The outline's
 * points are taken as they are; then a grid is laid over the local bounds, and the shape itself
 * decides which crossings stay. The bounds are needed first because they give the grid its origin
 * and its spacing.
 */
#include "game/core/utils/shape_points.h"

#include "game/core/shapes/c_shape_model.h"

namespace game {

namespace {

constexpr float kSmallShapeWidth = 0.5f;
constexpr float kFineStep = 0.05f;
constexpr float kCoarseStep = 0.1f;
constexpr int kMostSteps = 10;
/// These two keep the grid just inside the bounds.
constexpr float kGridShare = 0.99f;
constexpr float kGridInset = 0.001f;

/// Where the grid's lines cross one axis. A shape too thin for a step gets one line through its middle.
std::vector<float> GetGridLines(float min, float length, float step, int steps) {
  const float span = length * kGridShare;
  // A length of 0.4 at a step of 0.05 gives a span of 0.396 and so 7 steps; the cap holds long
  // shapes to 10.
  if (steps == 0) steps = std::min(FloorToInt(span / step), kMostSteps);
  if (steps <= 0) return {min + length / 2};
  std::vector<float> lines;
  // Both ends count, so 7 steps make 8 lines.
  for (int i = 0; i <= steps; ++i) {
    lines.push_back(min + kGridInset + span * static_cast<float>(i) / static_cast<float>(steps));
  }
  return lines;
}

}  // namespace

Bounds WenzoUtils::CalculateLocalBoundsFromCShapeModel(const CShapeModel& model) {
  const Vector2 radius(model.radius);
  if (model.type == CShapeModel::Type::Circle) return {model.offset, radius};
  if (!model.HasPoints()) {
    Log::Error("points.Length == 0!");
    return {};
  }
  const CShapeModel::Path& first = model.GetPoints().front();
  if (model.type == CShapeModel::Type::Capsule) {
    // A capsule's two points are the centres of its round ends, so each is widened by the radius.
    Bounds bounds{first.at(0), radius};
    bounds.Encapsulate(Bounds{first.at(1), radius});
    return bounds;
  }
  Bounds bounds{first.front(), {}};
  for (const CShapeModel::Path& path : model.GetPoints()) {
    for (const Vector2& point : path) bounds.Encapsulate(point);
  }
  return bounds;
}

std::vector<Vector2> WenzoUtils::CreateLocalPointsForTouchTest(const CShapeModel& model, int pointsAmountX,
                                                               int pointsAmountY) {
  std::vector<Vector2> points;
  for (const CShapeModel::Path& path : model.GetPoints()) points.insert(points.end(), path.begin(), path.end());

  const Bounds bounds = CalculateLocalBoundsFromCShapeModel(model);
  const Vector2 size = bounds.GetSize();
  const float step = size.x < kSmallShapeWidth ? kFineStep : kCoarseStep;
  const std::vector<float> rows = GetGridLines(bounds.GetMin().y, size.y, step, pointsAmountY);
  for (const float x : GetGridLines(bounds.GetMin().x, size.x, step, pointsAmountX)) {
    for (const float y : rows) {
      // The shape tests world positions, so the local point is moved there for the question only
      // and kept as it was.
      if (model.IsPointInsideShape(model.worldPosition + model.TransformVector({x, y}))) points.emplace_back(x, y);
    }
  }
  return points;
}

}  // namespace game
