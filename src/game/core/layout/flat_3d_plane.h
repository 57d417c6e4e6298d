#pragma once

#include "engine/render/texture.h"
#include "game/game.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A textured rectangle that leans away from the viewer, such as a floor or a road, drawn flat by its object's
/// `MeshRenderer`. It builds itself at creation; change its public settings, then `Apply` the parts that they concern.
class Flat3DPlane : public Component {
  ENGINE_TYPE(Flat3DPlane);

 public:
  /// Before projection, which divides by the distance from the eye.
  Vector2 size{10, 10};
  Vector3 rotation;
  Vector2 scale2D{1, 1};
  Vector2 offset;
  Vector2 pivot{0.5f, 0.5f};
  float cameraDistance = 10;
  Shared<Texture> texture;
  Vector2 textureScale{1, 1};
  Vector2 textureOffset;
  /// Shifts every other row, as in a brick wall.
  float textureBondPatternOffset = 0;
  /// Slants the texture.
  float textureHeightXOffset = 0;
  bool updatePolygonCollider = false;

  const std::string& GetPlaneName() const { return _name; }
  void SetPlaneName(std::string name) { _name = std::move(name); }

  /// Does nothing while a size, scale or distance is degenerate.
  void Apply(bool updateTexture, bool updatePoints, bool updateUV, bool updateMaterialProperties);
  void CreateNewMesh();

  /// The proportion of `textureScale` at which the texture's pixels are square.
  Vector2 GetGoodScaleRatio() const;
  /// These reach that proportion by changing the one axis.
  void FixTextureScaleX();
  void FixTextureScaleY();

 private:
  static constexpr int kCorners = 4;

  void OnCreate() override { Apply(true, true, true, true); }

  MeshRenderer& GetRenderer() const;
  bool IsDegenerate() const;
  float GetDepth(int corner) const { return _points.at(corner).z + cameraDistance; }
  void FollowPivot();
  void UpdatePoints();
  void UpdateUV();
  void UpdateMaterialProperties();

  // Settings
  std::string _name;

  /// The corners in space, before projection.
  std::array<Vector3, kCorners> _points{};
  std::optional<Vector2> _lastPivot;
};

}  // namespace game
