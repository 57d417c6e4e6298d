/*
 * Finds the enabled colliders under a world point. Activation adds a collider to a list shared by
 * the run and deactivation takes it out, so `FindAllAt` returns them in the order of enabling. A
 * collider must pass the layer check, then its world bounds, then the subclass's own shape, which
 * is tested in the object's space.
 */
#include "engine/input/collider.h"

namespace engine {
namespace {

PerRun<std::vector<Ref<Collider>>> enabledColliders;

}  // namespace

REGISTER_COMPONENT(Collider, Component, _offset);
REGISTER_COMPONENT(BoxCollider, Collider, _size);
REGISTER_COMPONENT(PolygonCollider, Collider, _paths);
REGISTER_COMPONENT(EdgeCollider, Collider, _points);

std::vector<Ref<Collider>> Collider::FindAllAt(Vector2 worldPoint, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  for (const Ref<Collider>& collider : *enabledColliders) {
    if (layers.Contains(collider->GetObject().GetLayer()) && collider->Contains(worldPoint)) found.push_back(collider);
  }
  return found;
}

Bounds Collider::GetBounds() const {
  Bounds bounds = GetLocalBounds();
  bounds.center += _offset;
  return bounds.Transformed(GetObject().GetWorldMatrix());
}

bool Collider::Contains(Vector2 worldPoint) const {
  // The bounds go first because an object that is scaled to nothing maps every point onto its origin.
  return GetBounds().Contains(worldPoint) && ContainsLocal(GetObject().InverseTransformPoint(worldPoint) - _offset);
}

Bounds Collider::Around(std::span<const Vector2> points) {
  if (points.empty()) return {};
  // Grows from the first point and not from default bounds, so that the origin is not drawn in.
  Bounds bounds{points.front(), {}};
  for (const Vector2& point : points) bounds.Encapsulate(point);
  return bounds;
}

void Collider::OnActivate() { enabledColliders.push_back(this); }

void Collider::OnDeactivate() { std::erase(*enabledColliders, this); }

Bounds PolygonCollider::GetLocalBounds() const {
  if (_paths.empty()) return {};
  Bounds bounds = Around(_paths.front());
  for (const Path& path : _paths) bounds.Encapsulate(Around(path));
  return bounds;
}

// Counts the edges to the right of the point over all paths; an odd count is inside. With a square
// from 0 to 4 and a hole from 1 to 3, (2, 2) crosses x = 3 and x = 4 and is outside.
bool PolygonCollider::ContainsLocal(Vector2 point) const {
  bool isInside = false;
  for (const Path& path : _paths) {
    for (size_t i = 0; i < path.size(); ++i) {
      const Vector2 a = path[i];
      const Vector2 b = path[(i + 1) % path.size()];
      // A level edge never spans the point, so the division below is never by zero.
      const bool spansPoint = (point.y < a.y) != (point.y < b.y);
      if (spansPoint && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) isInside = !isInside;
    }
  }
  return isInside;
}

}  // namespace engine
