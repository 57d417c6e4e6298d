#pragma once

#include "game/game.h"

namespace engine {
class PolygonCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// The geometry of a touch shape: a local outline and its place in the world. All queries are in world coordinates.
/// Its owner sets the kind and sizes, calls `Init`, and calls `SetDirty` after each change to the world members.
class CShapeModel {
 public:
  ENGINE_NESTED_ENUM(Type, SpritePhysicsShapePolygon, Circle, Box, Capsule, PolygonCollider2DPolygon, CustomPolygon);

  using Path = std::vector<Vector2>;
  using Paths = std::vector<Path>;

  struct CircleInfo {
    Vector2 worldPosition;
    float worldRadius = 0;
  };
  struct Hit {
    Vector2 point;
    /// Faces against the ray. Zero for a ray that starts inside.
    Vector2 normal;
  };

  Type type = Type::SpritePhysicsShapePolygon;
  /// Of a circle or a capsule.
  float radius = 0;
  float width = 0;
  /// Of a box, or of a capsule's core.
  float height = 0;
  Vector2 offset;
  /// Degrees about the offset.
  float rotation = 0;

  Vector2 worldPosition;
  /// Circles and capsules take their radius from x alone.
  Vector2 worldScale{1, 1};
  float worldRotation = 0;
  /// The renderer's bounds, for a sprite's outline only.
  Bounds worldBounds;

  ENGINE_RECORD(CShapeModel, type, radius, width, height, offset, rotation, _points);

  /// These are ready to use.
  static CShapeModel MakeCircle(float radius, Vector2 offset = {});
  static CShapeModel MakeBox(Vector2 size, Vector2 offset = {}, float rotation = 0);
  static CShapeModel MakeCapsule(float radius, float height, Vector2 offset = {}, float rotation = 0);

  /// The sprite's outline, flipped and stretched as it is drawn.
  void Init(Ref<SpriteRenderer> spriteRenderer);
  void Init(Ref<PolygonCollider> polygonCollider);
  /// For circles, boxes, capsules and custom polygons.
  void Init();
  /// All paths are solid until an `Init()` makes holes of the clockwise ones.
  void SetCustomPolygon(Paths points);
  /// Moves the points of one path in place, for outlines that change in every frame.
  void SetPath(int index, std::span<const Vector2> points);

  void SetDirty() { _isWorldPointsDirty = true; }
  void SetWorldPose(Vector2 position, Vector2 scale = {1, 1}, float degrees = 0);

  bool HasPoints() const { return !_points.empty() && !_points.front().empty(); }
  const Paths& GetPoints() const { return _points; }
  const Paths& GetWorldPoints() const;
  Vector2 GetFirstWorldPoint() const;
  CircleInfo GetCircleInfo() const;
  /// The smallest upright box around the shape as it lies in the world.
  Bounds GetWorldBox() const;
  /// Scaled and turned as the outline is, but not moved.
  Vector2 TransformVector(Vector2 local) const;

  bool IsPointInsideShape(Vector2 point) const;
  bool IsTouching(const CShapeModel& otherShape) const;
  /// Where the segment first meets the shape. One that starts inside hits at its start, or not at all.
  std::optional<Hit> Raycast(Vector2 start, Vector2 end, bool returnTrueIfStartInsideShape = false) const;
  /// A point inside a circle or a capsule is its own closest; a polygon always answers with a point of its outline.
  Vector2 GetClosesetPoint(Vector2 point) const;

 private:
  struct Round;

  bool IsRound() const { return type == Type::Circle || type == Type::Capsule; }
  /// Logs why, when it is not.
  bool IsUsable() const;
  Round GetRound() const;
  void HandleMultipleShapes();
  void CalculateWorldPointsIfNeeded() const;
  bool IsPointInsidePolygon(Vector2 point) const;
  bool IsPolygonTouching(const Round& round) const;
  bool IsPolygonTouching(const CShapeModel& polygon) const;
  bool IsPolygonNear(Vector2 min, Vector2 max) const;

  Paths _points;
  /// One for each path, or empty where there can be no holes.
  std::vector<bool> _holes;

  mutable Paths _worldPoints;
  mutable Vector2 _worldMin;
  mutable Vector2 _worldMax;
  mutable bool _isWorldPointsDirty = true;
  /// The cosine and sine of `_turnDegrees`.
  mutable Vector2 _turn{1, 0};
  mutable float _turnDegrees = 0;
};

}  // namespace game
