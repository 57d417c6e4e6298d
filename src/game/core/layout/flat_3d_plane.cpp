/*
 * Places the corners of a rectangle in space, turns them, and divides them by their depth to get a
 * flat mesh that looks tilted. `Apply` is the way in and rebuilds only the parts that are asked
 * for. Points come before texture coordinates, because the latter use the depths that
 * `UpdatePoints` leaves in `_points`. After a change of rotation, offset, size, pivot or
 * `cameraDistance` both parts are therefore needed.
 */
#include "game/core/layout/flat_3d_plane.h"

#include "engine/input/collider.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {

// The corners go round the edge, so the collider's outline does not cross itself. The mesh's
// triangles 0 1 3 and 1 2 3 depend on this order too.
constexpr std::array<Vector2, 4> kUnitSquare{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// About z, then x, then y, as objects turn.
Vector3 Turn(Vector2 point, Vector3 degrees) {
  const Vector2 xy = Rotated(point, degrees.z);
  // Each turn is a flat rotation of the two axes it mixes. The rectangle starts at z = 0, hence
  // the 0.
  const Vector2 yz = Rotated({xy.y, 0}, degrees.x);
  const Vector2 zx = Rotated({yz.y, xy.x}, degrees.y);
  return {zx.y, yz.x, zx.x};
}

}  // namespace

REGISTER_COMPONENT(Flat3DPlane, Component, _name, size, rotation, scale2D, offset, pivot, cameraDistance, texture,
                   textureScale, textureOffset, textureBondPatternOffset, textureHeightXOffset, updatePolygonCollider);

MeshRenderer& Flat3DPlane::GetRenderer() const { return GetObject().GetOrAddComponent<MeshRenderer>(); }

void Flat3DPlane::CreateNewMesh() { GetRenderer().SetMesh({std::vector<MeshVertex>(kCorners), {0, 1, 3, 1, 2, 3}}); }

bool Flat3DPlane::IsDegenerate() const {
  // Sizes and distance must be above 0, as they are used as divisors. A negative `textureScale` is
  // let through and mirrors the texture.
  return std::min({size.x, size.y, cameraDistance, scale2D.x, scale2D.y}) <= 0 || textureScale.x == 0 ||
         textureScale.y == 0;
}

void Flat3DPlane::Apply(bool updateTexture, bool updatePoints, bool updateUV, bool updateMaterialProperties) {
  if (IsDegenerate()) return;
  // The updates below write to existing vertices by index, so the mesh must have exactly four.
  if (Count(GetRenderer().GetMesh().vertices) != kCorners) CreateNewMesh();
  if (updatePoints) UpdatePoints();
  if (updateUV) UpdateUV();
  if (updateTexture) GetRenderer().GetMaterial()->SetTexture(texture);
  if (updateMaterialProperties) UpdateMaterialProperties();
}

/// Moves the object with its pivot, so that what is drawn stays in place.
void Flat3DPlane::FollowPivot() {
  // On the first call there is no last pivot, so the shift is 0 and the pivot is only recorded.
  const Vector2 shift = pivot - std::exchange(_lastPivot, pivot).value_or(pivot);
  if (Approximately(shift, {})) return;
  SceneObject& object = GetObject();
  // With the default settings, moving `pivot.x` from 0.5 to 0 shifts the drawn left edge from -0.5
  // to 0. The object moves by -0.5 to make up for it.
  object.SetLocalPosition(object.GetLocalPosition() + shift * size * object.GetWorldScale() * scale2D / cameraDistance);
}

void Flat3DPlane::UpdatePoints() {
  FollowPivot();
  Mesh& mesh = GetRenderer().GetMesh();
  PolygonCollider::Path outline;
  for (int i = 0; i < kCorners; ++i) {
    // The turn is about the object's origin, where the pivot lies while `offset` is 0. Any offset
    // swings round with the plane.
    _points[i] = Turn(offset + (kUnitSquare[i] - pivot) * size, rotation);
    // At a `cameraDistance` of 10, a corner with x = 5 is drawn at 0.5 when its z is 0, and at
    // 0.25 when its z is 10.
    mesh.vertices[i].position = outline.emplace_back(Vector2(_points[i]) / GetDepth(i) * scale2D);
  }
  const Ref<PolygonCollider> collider = GetComponent<PolygonCollider>();
  if (updatePolygonCollider && collider) collider->SetPaths({outline});
}

void Flat3DPlane::UpdateUV() {
  Mesh& mesh = GetRenderer().GetMesh();
  for (int i = 0; i < kCorners; ++i) {
    // Dividing both uv and q by the depth lets them run linearly across the flat triangles, and uv
    // / q then gives the texture coordinate in perspective. Plain uv would bend the texture along
    // the diagonal.
    mesh.vertices[i].uv = (kUnitSquare[i] * textureScale + textureOffset) / GetDepth(i);
    mesh.vertices[i].q = 1 / GetDepth(i);
  }
}

void Flat3DPlane::UpdateMaterialProperties() {
  Material& material = *GetRenderer().GetMaterial();
  material.SetShader(Shader::Plane);
  material.SetKeyword("USE_BOND_PATTERN_OFFSET", textureBondPatternOffset != 0);
  material.SetFloat("_BondPatternOffset", textureBondPatternOffset);
  material.SetKeyword("USE_HEIGHT_X_OFFSET", textureHeightXOffset != 0);
  material.SetFloat("_HeightXOffset", textureHeightXOffset);
}

// Needs a texture, and only the proportion of the result matters. A 20 by 10 plane with a square
// texture gives 2 to 1, so the texture repeats twice along x for each time along y.
Vector2 Flat3DPlane::GetGoodScaleRatio() const {
  const Vector2 pixels = texture->GetSize();
  if (size.x == size.y) return {pixels.y, pixels.x};
  const float ratio = size.x / size.y * pixels.y / pixels.x;
  return size.x > size.y ? Vector2(ratio, 1) : Vector2(1, 1 / ratio);
}

// With a proportion of 2 to 1 and a `textureScale.y` of 3, x becomes 6. The mesh shows it after
// the next `Apply` with `updateUV`.
void Flat3DPlane::FixTextureScaleX() {
  const Vector2 ratio = GetGoodScaleRatio();
  textureScale.x = textureScale.y * ratio.x / ratio.y;
}

void Flat3DPlane::FixTextureScaleY() {
  const Vector2 ratio = GetGoodScaleRatio();
  textureScale.y = textureScale.x * ratio.y / ratio.x;
}

}  // namespace game
