/*
 * Holds a touch shape as local paths and answers hit, overlap, ray and nearest-point queries about
 * it in world space. Each way of setting the outline ends in `SetDirty`, and the next query that
 * needs world points rebuilds them together with the box around them, so several changes in a row
 * cost one rebuild. Circles and capsules are reduced to a core segment and a radius and answered
 * by distance. The other kinds are walked edge by edge, mostly after a cheap test against that
 * box.
 */
#include "game/core/shapes/c_shape_model.h"

#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/shapes/segment.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

namespace {

using Hit = CShapeModel::Hit;
using Path = CShapeModel::Path;
using Paths = CShapeModel::Paths;

// Start value for the world box. An outline without points leaves the box inside out, and then
// `IsPolygonNear` finds nothing near it.
constexpr float kFar = std::numeric_limits<float>::max();

// The last point joins back to the first: in a path of four points, index 3 gives the edge from
// point 3 to point 0.
Segment EdgeOf(const Path& path, size_t index) { return {path[index], path[index + 1 < path.size() ? index + 1 : 0]}; }

template <class Predicate>
bool AnyEdge(const Paths& paths, Predicate matches) {
  for (const Path& path : paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      if (matches(EdgeOf(path, i))) return true;
    }
  }
  return false;
}

// Borrows the walk of `AnyEdge` with a predicate that never matches, so no edge is skipped.
template <class Visitor>
void ForEachEdge(const Paths& paths, Visitor visit) {
  AnyEdge(paths, [&](const Segment& edge) {
    visit(edge);
    return false;
  });
}

// Sums twice the signed area, which is positive for a clockwise path where y points up. For (0,0),
// (0,1), (1,1), (1,0) the edges add 0, 2, 0 and 0, so it is clockwise. Fewer than three points
// enclose no area and never count.
bool IsClockwise(const Path& path) {
  float sum = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto [a, b] = EdgeOf(path, i);
    sum += (b.x - a.x) * (a.y + b.y);
  }
  return path.size() > 2 && sum > 0;
}

/// By the even-odd rule.
bool Encloses(const Path& path, Vector2 point) {
  bool isInside = false;
  for (size_t i = 0; i < path.size(); ++i) {
    const auto [a, b] = EdgeOf(path, i);
    // Counts the edges that cross the point's height to its right. Comparing both ends with the
    // same `<` counts a corner shared by a rising pair of edges once, and it also rules out level
    // edges, so the division never meets a zero height.
    if ((point.y < a.y) != (point.y < b.y) && point.x < b.x + (point.y - b.y) * (a.x - b.x) / (a.y - b.y)) {
      isInside = !isInside;
    }
  }
  return isInside;
}

/// Keeps the hit that is nearest to the ray's start; of equals, the first.
class NearestHit {
 public:
  explicit NearestHit(const Segment& ray) : _ray(ray) {}

  const std::optional<Hit>& Get() const { return _hit; }

  void TryEdge(const Segment& edge) {
    const std::optional<Vector2> point = _ray.FindCrossing(edge);
    if (!point) return;
    const Vector2 normal = Normalized({edge.a.y - edge.b.y, edge.b.x - edge.a.x});
    // An edge has two normals, and the path may run either way round, so the one that points along
    // the ray is turned back against it.
    Offer({*point, Dot(normal, _ray.b - _ray.a) > 0 ? -normal : normal});
  }

  /// For a ray that starts outside it.
  void TryCircle(Vector2 center, float radius) {
    if (!_ray.IsBelowDistance(center, radius)) return;
    // Measured on the ray's whole line, since the ray itself may end inside the circle.
    const Vector2 direction = Normalized(_ray.b - _ray.a);
    const Vector2 toCenter = center - _ray.a;
    const float aside = Cross(direction, toCenter);
    // Half the length of the line's cut through the circle. For a ray from (0,0) towards (10,0)
    // and a circle at (5,3) with radius 5, `aside` is 3 and this is 4, so the entry point is
    // (1,0). The lower limit of 0 keeps a rounding error at a tangent from reaching the square
    // root.
    const float halfChord = std::sqrt(std::max(0.0f, radius * radius - aside * aside));
    const Vector2 point = _ray.a + direction * (Dot(direction, toCenter) - halfChord);
    Offer({point, Normalized(point - center)});
  }

 private:
  void Offer(const Hit& hit) {
    if (!_hit || LengthSquared(hit.point - _ray.a) < LengthSquared(_hit->point - _ray.a)) _hit = hit;
  }

  Segment _ray;
  std::optional<Hit> _hit;
};

}  // namespace

/// All that lies within a radius of a core: a capsule, or a circle where the core is one point.
struct CShapeModel::Round {
  Segment core;
  float radius;

  bool Contains(Vector2 point) const { return core.IsBelowDistance(point, radius); }
  Vector2 GetMin() const { return Min(core.a, core.b) - radius; }
  Vector2 GetMax() const { return Max(core.a, core.b) + radius; }
};

CShapeModel CShapeModel::MakeCircle(float radius, Vector2 offset) {
  CShapeModel model;
  model.type = Type::Circle;
  model.radius = radius;
  model.offset = offset;
  model.Init();
  return model;
}

CShapeModel CShapeModel::MakeBox(Vector2 size, Vector2 offset, float rotation) {
  CShapeModel model;
  model.type = Type::Box;
  model.width = size.x;
  model.height = size.y;
  model.offset = offset;
  model.rotation = rotation;
  model.Init();
  return model;
}

// `height` is the length of the core without the round ends: radius 1 and height 4 give a capsule
// 6 long. `MakeCircle` has already run `Init` for a circle, so a second `Init` must replace its
// single point with the core.
CShapeModel CShapeModel::MakeCapsule(float radius, float height, Vector2 offset, float rotation) {
  CShapeModel model = MakeCircle(radius, offset);
  model.type = Type::Capsule;
  model.height = height;
  model.rotation = rotation;
  model.Init();
  return model;
}

// Leaves `type` as it is, and on a missing renderer or sprite keeps the former outline too. The
// drawn size is baked into the points: a sprite of 100 by 100 drawn at 200 by 100 and flipped in x
// has a stretch of (-2, 1), which takes (10, 5) to (-20, 5).
void CShapeModel::Init(Ref<SpriteRenderer> spriteRenderer) {
  if (!spriteRenderer) return Log::Error("spriteRenderer is null!");
  const Shared<Sprite>& sprite = spriteRenderer->GetSprite();
  if (!sprite) return WenzoUtils::LogErrorWithInfo("sprite is null!", spriteRenderer);

  // This is the model's own copy, so the stretching below does not alter the sprite's outline.
  _points = sprite->GetOutline();
  HandleMultipleShapes();
  // After the holes are known, because a mirror turns the paths the other way round.
  const Vector2 flip(spriteRenderer->IsFlippedX() ? -1 : 1, spriteRenderer->IsFlippedY() ? -1 : 1);
  const Vector2 stretch = flip * spriteRenderer->GetSize() / sprite->GetSize();
  for (Path& path : _points) {
    for (Vector2& point : path) point *= stretch;
  }
  SetDirty();
}

void CShapeModel::Init(Ref<PolygonCollider> polygonCollider) {
  if (!polygonCollider) return Log::Error("polygonCollider is null!");
  _points = polygonCollider->GetPaths();
  for (Path& path : _points) {
    // The collider's offset goes into the points themselves; the model's `offset` and `rotation`
    // play no part for this kind.
    for (Vector2& point : path) point += polygonCollider->GetOffset();
  }
  HandleMultipleShapes();
  SetDirty();
}

void CShapeModel::Init() {
  // Takes full sizes and halves them, so a box of 4 by 2 gets corners 2 and 1 away from `offset`,
  // turned about it.
  const auto place = [this](float x, float y) { return offset + Rotated({x / 2, y / 2}, rotation); };
  switch (type) {
    case Type::SpritePhysicsShapePolygon:
      return Log::Error("A sprite's outline needs the Init that takes a sprite renderer!");
    case Type::PolygonCollider2DPolygon:
      return Log::Error("A collider's outline needs the Init that takes a polygon collider!");
    // The point only makes `HasPoints` true. The real centre comes from `GetCircleInfo`, which
    // applies `offset`.
    case Type::Circle: _points = {{Vector2()}}; break;
    case Type::Box:
      // These corners run clockwise, yet the box stays solid, because a single path gets no hole
      // flag.
      _points = {{place(-width, -height), place(-width, height), place(width, height), place(width, -height)}};
      break;
    case Type::Capsule: _points = {{place(0, -height), place(0, height)}}; break;
    // Keeps the points that were set before and goes on to find the holes among them.
    case Type::CustomPolygon: break;
    default: Log::Error("No case found for type[{}]", type);
  }
  HandleMultipleShapes();
  SetDirty();
}

void CShapeModel::SetCustomPolygon(Paths points) {
  _points = std::move(points);
  // Flags of the former outline would be matched by index to the new paths.
  _holes.clear();
  SetDirty();
}

// The path must already exist, as `at` throws for an index out of range. Hole flags stay as they
// were, even if the new points run the other way round.
void CShapeModel::SetPath(int index, std::span<const Vector2> points) {
  _points.at(index).assign(points.begin(), points.end());
  SetDirty();
}

void CShapeModel::HandleMultipleShapes() {
  _holes.clear();
  if (_points.size() < 2) return;
  for (const Path& path : _points) _holes.push_back(IsClockwise(path));
}

void CShapeModel::SetWorldPose(Vector2 position, Vector2 scale, float degrees) {
  worldPosition = position;
  worldScale = scale;
  worldRotation = degrees;
  SetDirty();
}

// Scales first and turns second: with a scale of (2, 1) and a turn of 90 degrees, (1, 0) becomes
// (2, 0) and then (0, 2). The cosine and sine are worked out again only when the angle differs
// from the last one used, which matters when a whole outline passes through here.
Vector2 CShapeModel::TransformVector(Vector2 local) const {
  const Vector2 scaled = local * worldScale;
  if (worldRotation == 0) return scaled;
  if (std::exchange(_turnDegrees, worldRotation) != worldRotation) _turn = Rotated({1, 0}, worldRotation);
  return {scaled.x * _turn.x - scaled.y * _turn.y, scaled.x * _turn.y + scaled.y * _turn.x};
}

void CShapeModel::CalculateWorldPointsIfNeeded() const {
  if (!std::exchange(_isWorldPointsDirty, false)) return;
  _worldPoints = _points;
  _worldMin = Vector2(kFar);
  _worldMax = Vector2(-kFar);
  for (Path& path : _worldPoints) {
    for (Vector2& point : path) {
      point = TransformVector(point) + worldPosition;
      _worldMin = Min(_worldMin, point);
      _worldMax = Max(_worldMax, point);
    }
  }
}

const Paths& CShapeModel::GetWorldPoints() const {
  CalculateWorldPointsIfNeeded();
  return _worldPoints;
}

bool CShapeModel::IsUsable() const {
  if (!HasPoints()) Log::Error("_points is null!");
  return HasPoints();
}

Vector2 CShapeModel::GetFirstWorldPoint() const {
  if (!IsUsable()) return {};
  if (type == Type::Circle) return GetCircleInfo().worldPosition;
  // Transforms this one point directly, so the whole outline need not be rebuilt for it.
  return TransformVector(_points.front().front()) + worldPosition;
}

CShapeModel::CircleInfo CShapeModel::GetCircleInfo() const {
  // An item that is turned to face the other way has a negative x scale. Its circle stays at the same height.
  const float size = std::abs(worldScale.x);
  // With a scale of (-2, 2), an offset of (1, 3) and a radius of 0.5, the centre lies (-2, 6) from
  // the position and the radius is 1.
  return {worldPosition + offset * Vector2(worldScale.x, size * Sign(worldScale.y)), radius * size};
}

CShapeModel::Round CShapeModel::GetRound() const {
  const auto [center, worldRadius] = GetCircleInfo();
  if (type == Type::Circle) return {{center, center}, worldRadius};
  const Path& core = GetWorldPoints().front();
  return {{core.front(), core.back()}, worldRadius};
}

Bounds CShapeModel::GetWorldBox() const {
  if (!HasPoints()) return {worldPosition, {}};
  if (IsRound()) {
    const Round round = GetRound();
    return Bounds::FromMinMax(round.GetMin(), round.GetMax());
  }
  CalculateWorldPointsIfNeeded();
  return Bounds::FromMinMax(_worldMin, _worldMax);
}

bool CShapeModel::IsPointInsideShape(Vector2 point) const {
  if (!IsUsable()) return false;
  if (IsRound()) return GetRound().Contains(point);
  // A cheap way out that relies on the owner keeping `worldBounds` up to date: a point outside old
  // bounds is refused whatever the outline says.
  if (type == Type::SpritePhysicsShapePolygon && !worldBounds.Contains(point)) return false;
  return IsPointInsidePolygon(point);
}

// Boxes that merely touch count as near. It also brings the world points up to date, and callers
// that read `_worldPoints` directly afterwards depend on that.
bool CShapeModel::IsPolygonNear(Vector2 min, Vector2 max) const {
  CalculateWorldPointsIfNeeded();
  return min.x <= _worldMax.x && max.x >= _worldMin.x && min.y <= _worldMax.y && max.y >= _worldMin.y;
}

bool CShapeModel::IsPointInsidePolygon(Vector2 point) const {
  if (!IsPolygonNear(point, point)) return false;
  // A later path lies on top of an earlier one.
  for (int i = Count(_worldPoints) - 1; i >= 0; --i) {
    // The topmost path around the point decides alone. With a solid path 0, a hole 1 in it and a
    // solid island 2 in the hole, a point on the island is inside, and one in the hole around it
    // is not.
    if (Encloses(_worldPoints[i], point)) return _holes.empty() || !_holes[i];
  }
  return false;
}

bool CShapeModel::IsTouching(const CShapeModel& otherShape) const {
  if (!IsUsable() || !otherShape.IsUsable()) return false;
  if (!IsRound())
    return otherShape.IsRound() ? IsPolygonTouching(otherShape.GetRound()) : IsPolygonTouching(otherShape);
  const Round round = GetRound();
  if (!otherShape.IsRound()) return otherShape.IsPolygonTouching(round);
  const Round other = otherShape.GetRound();
  // Two round shapes touch when their cores are closer than both radii together: radii 1 and 2
  // with cores 2.5 apart do.
  return round.core.IsBelowDistance(other.core, round.radius + other.radius);
}

bool CShapeModel::IsPolygonTouching(const Round& round) const {
  if (!IsPolygonNear(round.GetMin(), round.GetMax())) return false;
  // A round shape deep inside the polygon may be far from every edge, so a point of its core is
  // tested as well.
  return IsPointInsidePolygon(round.core.a) ||
         AnyEdge(_worldPoints, [&](const Segment& edge) { return edge.IsBelowDistance(round.core, round.radius); });
}

bool CShapeModel::IsPolygonTouching(const CShapeModel& polygon) const {
  const bool areSprites = type == Type::SpritePhysicsShapePolygon && polygon.type == type;
  if (areSprites && !worldBounds.Intersects(polygon.worldBounds)) return false;
  // Must come before the next line, since it refreshes the other polygon's `_worldMin` and
  // `_worldMax`.
  const Paths& otherPaths = polygon.GetWorldPoints();
  if (!IsPolygonNear(polygon._worldMin, polygon._worldMax)) return false;

  // When one outline lies wholly within the other, no edges cross, so a point of each is tried
  // against the other first.
  if (polygon.IsPointInsidePolygon(GetFirstWorldPoint()) || IsPointInsidePolygon(polygon.GetFirstWorldPoint())) {
    return true;
  }
  return AnyEdge(_worldPoints, [&](const Segment& edge) {
    // Skips an edge that is clear of the other polygon's box, which saves comparing it with all of
    // that polygon's edges.
    return polygon.IsPolygonNear(Min(edge.a, edge.b), Max(edge.a, edge.b)) &&
           AnyEdge(otherPaths, [&](const Segment& other) { return edge.Crosses(other); });
  });
}

std::optional<Hit> CShapeModel::Raycast(Vector2 start, Vector2 end, bool returnTrueIfStartInsideShape) const {
  if (!IsUsable()) return std::nullopt;
  // Past this line the ray starts outside, as `TryCircle` requires.
  if (IsPointInsideShape(start)) return returnTrueIfStartInsideShape ? std::optional(Hit{start, {}}) : std::nullopt;

  NearestHit nearest({start, end});
  if (IsRound()) {
    const auto [core, worldRadius] = GetRound();
    const Vector2 along = Normalized(core.a - core.b);
    // A capsule's border is two straight sides and two end circles. For a core from (0,-2) to
    // (0,2) and radius 1 the sides lie at x = 1 and x = -1, and a ray from (5,0) to (-5,0) hits
    // both, of which (1,0) is kept.
    const Vector2 aside = worldRadius * Vector2(-along.y, along.x);
    nearest.TryEdge({core.a + aside, core.b + aside});
    nearest.TryEdge({core.a - aside, core.b - aside});
    nearest.TryCircle(core.a, worldRadius);
    nearest.TryCircle(core.b, worldRadius);
  } else if (IsPolygonNear(Min(start, end), Max(start, end))) {
    ForEachEdge(_worldPoints, [&](const Segment& edge) { nearest.TryEdge(edge); });
  }
  return nearest.Get();
}

Vector2 CShapeModel::GetClosesetPoint(Vector2 point) const {
  if (!IsUsable()) return {};
  if (IsRound()) {
    const auto [core, worldRadius] = GetRound();
    // Goes from the core towards the point, but no further than the radius: for a circle at the
    // origin with radius 2, (5,0) gives (2,0), while (1,0) is reached and returned itself.
    return MoveTowards(core.GetPointOnLine(point), point, worldRadius);
  }
  Vector2 closest = GetFirstWorldPoint();
  ForEachEdge(GetWorldPoints(), [&](const Segment& edge) {
    const Vector2 candidate = edge.GetPointOnLine(point);
    if (LengthSquared(candidate - point) < LengthSquared(closest - point)) closest = candidate;
  });
  return closest;
}

}  // namespace game
