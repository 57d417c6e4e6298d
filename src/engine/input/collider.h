#pragma once

#include <vector>

#include "engine/engine.h"

namespace engine {

/// An outline in its object's space, for rays to hit and for code to read. Nothing is simulated.
class Collider : public Component {
  ENGINE_TYPE(Collider);

 public:
  /// The enabled colliders on these layers that a ray into the screen hits at a world point, in the order of enabling.
  static std::vector<Ref<Collider>> FindAllAt(Vector2 worldPoint, LayerMask layers = {});

  /// Added to every point of the outline.
  Vector2 GetOffset() const { return _offset; }
  void SetOffset(Vector2 offset) { _offset = offset; }

  /// In the world.
  Bounds GetBounds() const;
  bool Contains(Vector2 worldPoint) const;

 protected:
  static Bounds Around(std::span<const Vector2> points);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  /// These two leave the offset out.
  virtual Bounds GetLocalBounds() const = 0;
  virtual bool ContainsLocal(Vector2 point) const = 0;

  // Settings
  Vector2 _offset;
};

/// A rectangle around its offset.
class BoxCollider : public Collider {
  ENGINE_TYPE(BoxCollider);

 public:
  Vector2 GetSize() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }

 private:
  Bounds GetLocalBounds() const override { return Bounds::FromSize({}, Abs(_size)); }
  bool ContainsLocal(Vector2 point) const override { return GetLocalBounds().Contains(point); }

  // Settings
  Vector2 _size{1, 1};
};

/// Closed paths. One that lies inside another is a hole.
class PolygonCollider : public Collider {
  ENGINE_TYPE(PolygonCollider);

 public:
  using Path = std::vector<Vector2>;

  const std::vector<Path>& GetPaths() const { return _paths; }
  void SetPaths(std::vector<Path> paths) { _paths = std::move(paths); }

 private:
  Bounds GetLocalBounds() const override;
  bool ContainsLocal(Vector2 point) const override;

  // Settings
  std::vector<Path> _paths;
};

/// An open line. It has no inside, so no ray into the screen hits it.
class EdgeCollider : public Collider {
  ENGINE_TYPE(EdgeCollider);

 public:
  const std::vector<Vector2>& GetPoints() const { return _points; }
  void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }

 private:
  Bounds GetLocalBounds() const override { return Around(_points); }
  bool ContainsLocal(Vector2) const override { return false; }

  // Settings
  std::vector<Vector2> _points;
};

}  // namespace engine
