/*
 * Gives a touch shape an outline of one rectangle per config, placed from the bones' current
 * matrices. A first call sets up the paths, and later calls with the same list only move their
 * points.
 */
#include "game/core/shapes/c_shape_spine_utils.h"

#include "engine/skeleton/bone.h"
#include "game/core/shapes/c_shape.h"

namespace game::CShapeSpineUtils {

namespace {

using Rectangle = std::array<Vector2, 4>;

Rectangle PlaceRectangle(const Config& config) {
  // Without a bone the rectangle shrinks to a point, which keeps paths and configs matched by
  // index. That point still counts towards the returned corners.
  if (!config.bone) return {config.offset, config.offset, config.offset, config.offset};
  const Matrix matrix = config.bone->GetMatrix();
  const Vector2 start = config.offset + Vector2(matrix.origin);
  // Normalizing drops the bone's scale. A bone at the origin along x, with size (10, 40), gives
  // corners (0,-5), (0,5), (40,5) and (40,-5).
  const Vector2 along = Normalized(matrix.x) * config.size.y;
  const Vector2 aside = Normalized(matrix.y) * config.size.x / 2.0f;
  return {start - aside, start + aside, start + aside + along, start - aside + along};
}

}  // namespace

MinMax UpdatePoints(CShape& cShape, std::span<const Config> configs, bool shouldInitPoints) {
  CShapeModel& model = cShape.cShapeModel;
  if (shouldInitPoints) {
    model.type = CShapeModel::Type::CustomPolygon;
    // Makes one empty path for each config, because `SetPath` accepts existing indices only.
    model.SetCustomPolygon(CShapeModel::Paths(configs.size()));
  }
  MinMax corners{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < Count(configs); ++i) {
    const Rectangle rectangle = PlaceRectangle(configs[i]);
    model.SetPath(i, rectangle);
    for (const Vector2 point : rectangle) corners = {Min(corners.min, point), Max(corners.max, point)};
  }
  return corners;
}

}  // namespace game::CShapeSpineUtils
