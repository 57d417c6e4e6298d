#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/core/record.h"
#include "engine/render/renderer.h"

namespace engine {

/// Where particles are born. A circle or a box lies around the emitter. A sprite is the outline of a sprite renderer,
/// be it enabled or not, and a mesh is the triangles that any renderer draws; both lie where that renderer is.
struct EmitterShape {
  ENGINE_NESTED_ENUM(Type, Circle, Box, Sprite, Mesh);

  static EmitterShape Circle(float radius) { return {Type::Circle, radius, {}, {}}; }
  static EmitterShape Box(Vector2 size) { return {Type::Box, 0, size, {}}; }
  static EmitterShape SpriteOf(Ref<Renderer> renderer) { return {Type::Sprite, 0, {}, renderer}; }
  static EmitterShape MeshOf(Ref<Renderer> renderer) { return {Type::Mesh, 0, {}, renderer}; }

  /// Fills the list with points of the world, spread evenly over the shape.
  void Sample(const SceneObject& emitter, RandomStream& random, std::span<Vector2> points) const;
  /// In the world.
  Vector2 GetCenter(const SceneObject& emitter) const;

  Type type = Type::Circle;
  float radius = 0;
  Vector2 size;
  /// Once it is gone, particles are born at the emitter.
  Ref<Renderer> renderer;

  ENGINE_RECORD(EmitterShape, type, radius, size, renderer);
};

}  // namespace engine
