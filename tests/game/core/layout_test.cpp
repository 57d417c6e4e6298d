/*
 * Spawns scene objects from JSON and checks where the layout components put them, how large they
 * become and what mesh they build. Some tests let a frame step drive the component, others call
 * its methods directly after changing the screen or a field. The Flat3DPlane tests read corners,
 * bounds and texture scale back from the mesh and the component.
 */
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layout/flat_3d_plane.h"
#include "game/core/layout/per_screen.h"
#include "support/app_test.h"

namespace game {
namespace {

using GameLayoutTest = AppTest;

// The widths give shapes of about 2.2, 1.8 and 1.3 to 1. ScalePerScreen has no _veryWide value
// here, so the widest screen must fall back to the _wide scale of 1.2.
TEST_F(GameLayoutTest, PlacesAndScalesByTheScreensShape) {
  SceneObject& badge = Spawn(R"({"components": {
    "PositionPerScreen": {"_veryWide": [3, 0], "_wide": [2, 0], "_ipad": [1, 0]},
    "ScalePerScreen": {"_wide": 1.2, "_ipad": 0.5}}})");
  for (const auto& [width, x, scale] : {std::tuple{2400, 3.0f, 1.2f}, {1920, 2.0f, 1.2f}, {1440, 1.0f, 0.5f}}) {
    Screen::SetSize({width, 1080});
    // No frame runs after SetSize, so both components are told to apply the new shape.
    badge.GetComponent<PositionPerScreen>()->Position();
    badge.GetComponent<ScalePerScreen>()->Scale();
    EXPECT_EQ(badge.GetPosition().x, x);
    EXPECT_EQ(badge.GetLocalScale().y, scale);
  }
}

TEST_F(GameLayoutTest, ASpriteFitsTheViewWhereverTheCameraStands) {
  const auto camera = Spawn(R"({"position": [30, 2], "components": {"Camera": {}}})").GetComponent<Camera>();
  SceneObject& cover = Spawn(R"({"sprite": "sky/glow", "components": {"FitToScreen": {"_initiateInStart": true}}})");
  Step();
  // Only the extents are compared: the sprite must match the view's size, whatever its centre.
  EXPECT_THAT(cover.GetComponent<Renderer>()->GetBounds().extents, IsNear(camera->GetViewBounds().extents));
}

TEST_F(GameLayoutTest, APlaneThatLeansBackNarrowsWithItsCollider) {
  SceneObject& floor = Spawn(R"({"components": {"PolygonCollider": {},
    "Flat3DPlane": {"rotation": [90, 0, 0], "textureOffset": [0, 2], "updatePolygonCollider": true}}})");
  const std::vector<MeshVertex>& corners = floor.GetComponent<MeshRenderer>()->GetMesh().vertices;
  // Rotated by 90 degrees about x, the plane is seen edge on, so both corners have y 0.
  // Perspective makes the half width 1 at corner 0 and 1/3 at the opposite corner 2.
  EXPECT_THAT(corners.at(0).position, IsNear({-1, 0}));
  EXPECT_THAT(corners.at(2).position, IsNear({1 / 3.0f, 0}));
  // The uv is stored multiplied by q, so it is divided out before comparing. The far corner's (1,
  // 1) plus the offset (0, 2) gives (1, 3).
  EXPECT_THAT(corners.at(2).uv / corners.at(2).q, IsNear({1, 3}));
  EXPECT_EQ(floor.GetComponent<PolygonCollider>()->GetPaths().at(0).at(2), corners.at(2).position);
}

TEST_F(GameLayoutTest, APlaneStaysInPlaceWhenItsPivotMoves) {
  SceneObject& wall = Spawn(R"({"scale": 2, "components": {"Flat3DPlane": {}}})");
  Flat3DPlane& plane = *wall.GetComponent<Flat3DPlane>();
  const Bounds before = wall.GetComponent<Renderer>()->GetBounds();
  plane.pivot = {0, 0};
  plane.Apply(false, true, false, false);
  // At scale 2 the pivot's move from the middle to the corner shifts the object by (-1, -1), while
  // the plane itself stays put.
  EXPECT_THAT(wall.GetPosition(), IsNear({-1, -1}));
  // A plane with no width cannot be built, so Apply must leave the last mesh as it was. The bounds
  // check below covers this and the pivot's move together.
  plane.size.x = 0;
  plane.Apply(true, true, true, true);
  EXPECT_EQ(wall.GetComponent<Renderer>()->GetBounds(), before);
}

TEST_F(GameLayoutTest, APlaneKeepsItsTexelsSquare) {
  Flat3DPlane& plane = *Spawn(R"({"components": {"Flat3DPlane": {}}})").GetComponent<Flat3DPlane>();
  plane.texture = MakeShared<Texture>(Vector2Int(8, 4));
  for (const Vector2& size : {Vector2(20, 10), Vector2(10, 10), Vector2(5, 10)}) {
    plane.size = size;
    plane.FixTextureScaleX();
    // The texture is twice as wide as high, so the scale is half the plane's own ratio: 1 for 20
    // by 10, 0.5 for 10 by 10 and 0.25 for 5 by 10.
    EXPECT_FLOAT_EQ(plane.textureScale.x, size.x / size.y / 2);
  }
}

}  // namespace
}  // namespace game
