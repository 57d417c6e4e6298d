/*
 * Picks the world points at which particles are born. Circles and boxes are sampled in the
 * emitter's space and then transformed, sprites by trying points until one lies inside the
 * outline, and meshes by choosing triangles in proportion to their area. A sprite without a usable
 * outline and a mesh without triangles fall back to the renderer's bounds, which are in the world
 * already.
 */
#include "engine/particles/emitter_shape.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

Vector2 SampleBox(Vector2 center, Vector2 size, RandomStream& random) {
  // Drawn in a statement of its own, since C++ leaves the order of arguments open and a seeded
  // stream must give the same points everywhere.
  const float x = random.Range(-0.5f, 0.5f);
  return center + Vector2(x, random.Range(-0.5f, 0.5f)) * size;
}

/// By the count of edges that are crossed, so a polygon inside another is a hole.
bool IsInside(Vector2 point, std::span<const Sprite::Polygon> outline) {
  bool isInside = false;
  for (const Sprite::Polygon& polygon : outline) {
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Vector2 a = polygon[i];
      const Vector2 b = polygon[(i + 1) % polygon.size()];
      // Comparing both ends with the same ">" counts a corner shared by two edges once and skips
      // level edges, which would divide by zero. For an edge from (0, 0) to (4, 2) and the point
      // (1, 1), the crossing is at x = 2, right of the point, so it counts.
      if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, InverseLerp(a.y, b.y, point.y))) {
        isInside = !isInside;
      }
    }
  }
  return isInside;
}

Vector2 SampleOutline(const Sprite& sprite, RandomStream& random) {
  // Bounds the cost for thin outlines. One that fills a tenth of its box misses all 32 times in
  // about 3% of cases, and the last point is then used although it lies outside.
  constexpr int kMaxTries = 32;
  Vector2 point;
  for (int i = 0; i < kMaxTries; ++i) {
    point = SampleBox(sprite.GetArea().GetCenter(), sprite.GetSize(), random);
    if (IsInside(point, sprite.GetOutline())) break;
  }
  return point;
}

void SampleBounds(const Renderer& renderer, RandomStream& random, std::span<Vector2> points) {
  const Bounds bounds = renderer.GetBounds();
  for (Vector2& point : points) point = SampleBox(bounds.center, bounds.GetSize(), random);
}

void SampleSprite(const Renderer& renderer, RandomStream& random, std::span<Vector2> points) {
  const auto* source = dynamic_cast<const SpriteRenderer*>(&renderer);
  if (!source || !source->GetSprite() || source->GetDrawMode() != SpriteDrawMode::Simple) {
    return SampleBounds(renderer, random, points);
  }
  // The flip comes before the object's transform, so it mirrors in the sprite's own axes.
  const Vector2 flip(source->IsFlippedX() ? -1 : 1, source->IsFlippedY() ? -1 : 1);
  for (Vector2& point : points) {
    point = source->GetObject().TransformPoint(SampleOutline(*source->GetSprite(), random) * flip);
  }
}

struct Triangle {
  Vector2 corner;
  Vector2 side1;
  Vector2 side2;
  /// Its own and that of all before it.
  float areaSoFar = 0;
};

/// Has the renderer draw into a list that is never shown, which serves every kind of renderer alike.
std::vector<Triangle> CaptureTriangles(Renderer& renderer) {
  constexpr int kPixels = 1024;
  const Bounds bounds = renderer.GetBounds();
  DrawList list;
  // The margin keeps the view from having no size when the bounds are a single point.
  list.Begin(Rect::FromMinMax(bounds.GetMin() - 1.0f, bounds.GetMax() + 1.0f), {kPixels, kPixels});
  renderer.Draw(list);

  std::vector<Triangle> triangles;
  float area = 0;
  const auto vertices = list.GetBatches().GetVertices();
  for (const Batcher::Batch& batch : list.GetBatches().GetAll()) {
    // Written as a sum, since size() - 2 would wrap around for an empty batch.
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
      const Vector2 corner = vertices[batch.indices[i]].position;
      const Vector2 side1 = vertices[batch.indices[i + 1]].position - corner;
      const Vector2 side2 = vertices[batch.indices[i + 2]].position - corner;
      // The absolute value accepts either winding. The running total never falls, which the search
      // in SampleMesh relies on.
      area += std::abs(Cross(side1, side2)) / 2;
      triangles.push_back({corner, side1, side2, area});
    }
  }
  return triangles;
}

void SampleMesh(Renderer& renderer, RandomStream& random, std::span<Vector2> points) {
  const std::vector<Triangle> triangles = CaptureTriangles(renderer);
  if (triangles.empty()) return SampleBounds(renderer, random, points);
  for (Vector2& point : points) {
    // Areas of 1 and 3 give totals of 1 and 4, so a random 0.2 becomes 0.8 and picks the first
    // triangle, and 0.5 becomes 2 and picks the second. The search leaves out the last triangle,
    // so that it is the result when no earlier total is large enough.
    const float share = random.Value() * triangles.back().areaSoFar;
    const Triangle& triangle =
        *std::ranges::lower_bound(triangles.begin(), triangles.end() - 1, share, {}, &Triangle::areaSoFar);
    Vector2 along = SampleBox({0.5f, 0.5f}, {1, 1}, random);
    // Folds the far half of the unit square back onto the triangle, which keeps the spread even:
    // (0.8, 0.7) becomes (0.2, 0.3).
    if (along.x + along.y > 1) along = 1.0f - along;
    point = triangle.corner + triangle.side1 * along.x + triangle.side2 * along.y;
  }
}

}  // namespace

void EmitterShape::Sample(const SceneObject& emitter, RandomStream& random, std::span<Vector2> points) const {
  // When the renderer is gone, the loop below treats the shape as a circle. SpriteOf and MeshOf
  // set a radius of 0, so the points fall on the emitter.
  if (type == Type::Sprite && renderer) return SampleSprite(*renderer, random, points);
  if (type == Type::Mesh && renderer) return SampleMesh(*renderer, random, points);
  for (Vector2& point : points) {
    point =
        emitter.TransformPoint(type == Type::Box ? SampleBox({}, size, random) : random.InsideUnitCircle() * radius);
  }
}

Vector2 EmitterShape::GetCenter(const SceneObject& emitter) const {
  const bool usesRenderer = type == Type::Sprite || type == Type::Mesh;
  return usesRenderer && renderer ? renderer->GetBounds().center : emitter.GetPosition();
}

}  // namespace engine
