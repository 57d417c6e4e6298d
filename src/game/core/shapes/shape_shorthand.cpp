// The "shape" member of an object in a scene or template: see docs/interaction.md.

#include "engine/scene/scene_file.h"
#include "game/core/shapes/c_shape.h"

namespace game {

namespace {

// The fields as they stand in the data. ReadShape makes sure that no more than one of the four
// kinds is set before a model is made.
struct WrittenShape {
  std::optional<float> circle;
  std::optional<Vector2> box;
  /// The radius, and the length of the core.
  std::optional<Vector2> capsule;
  std::optional<CShapeModel::Path> polygon;
  Vector2 offset;
  float rotation = 0;
  ENGINE_RECORD(WrittenShape, circle, box, capsule, polygon, offset, rotation);

  int CountKinds() const { return circle.has_value() + box.has_value() + capsule.has_value() + polygon.has_value(); }

  // With no kind set, this gives a default model, moved or turned by nothing.
  CShapeModel MakeModel() const {
    if (circle) return CShapeModel::MakeCircle(*circle, offset);
    if (box) return CShapeModel::MakeBox(*box, offset, rotation);
    if (capsule) return CShapeModel::MakeCapsule(capsule->x, capsule->y, offset, rotation);
    CShapeModel model;
    if (polygon) {
      CShapeModel::Path path = *polygon;
      // The custom polygon takes only points, so offset and rotation are worked into them here.
      // Turning comes first, which makes the outline turn about its own origin and not about the
      // offset one.
      for (Vector2& point : path) point = offset + Rotated(point, rotation);
      model.type = CShapeModel::Type::CustomPolygon;
      model.SetCustomPolygon({std::move(path)});
    }
    return model;
  }
};

void ReadShape(Component& component, const DataReader& value) {
  const auto written = value.As<WrittenShape>();
  if (written.CountKinds() > 1) value.Fail("a shape is only one of circle, box, capsule and polygon");
  // A polygon that is present but has no points fails here as well, and does not pass for a
  // missing shape.
  if (written.polygon && written.polygon->size() < 3) value.Fail("a polygon needs three points or more");
  // The cast is unchecked and relies on kShape naming CShape as the component type.
  static_cast<CShape&>(component).cShapeModel = written.MakeModel();
}

const Shorthand kShape("shape", "CShape", &ReadShape);

}  // namespace

}  // namespace game
