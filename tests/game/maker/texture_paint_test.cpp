/*
 * Checks how a wall or floor takes a new texture: a blob is dragged over the room, previews show
 * on every surface of its kind, and on release the blob grows until it covers them and the texture
 * is applied. TexturePaintTest handles the logic, saving and reloading included, by giving the
 * drag events to the tool itself. TexturePreviewTest looks at drawn pixels instead. In the first,
 * EnterRoom comes before any drag, and a begun drag is finished with EndPaintDrag.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/layout/flat_3d_plane.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/persistence/records/surface_records.h"
#include "game/maker/level_maker_manager.h"
#include "game/maker/textures/level_maker_texture_paint_tool.h"
#include "game/maker/textures/level_maker_textured_plane.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/house_room_test.h"
#include "support/pixel_test.h"

namespace game {
namespace {

using testing_support::HouseRoomTest;
using testing_support::IsColor;
using testing_support::PixelTest;

// The closing slash belongs to the value: LoadTexture adds no separator, and surfaces must report
// their base path in exactly this form.
constexpr std::string_view kWallTextures = "LevelMaker/WallTextures/";
constexpr std::string_view kSolidColors = "LevelMaker/SolidColors/";
constexpr int kFinger = 0;

Shared<Texture> LoadTexture(std::string_view folder, std::string_view name) {
  return Resources::Load<Texture>(fmt::format("{}{}", folder, name));
}

/// A room of a house on the player's street in maker mode, with a texture dragged out of the menu as the menu does it:
/// the drag that began on the menu is handed to the paint blob, and its end follows.
class TexturePaintTest : public HouseRoomTest {
 protected:
  void SetUp() override {
    HouseRoomTest::SetUp();
    Screen::SetSize({1280, 720});
  }

  // May be called again within a test; entering anew shows what was saved for that house. A failed
  // ASSERT ends only this helper.
  void EnterRoom(const std::string& house = "house-a") {
    EnterHouseRoom(kLivingRoom, house);
    Tap("EditButton");
    Advance(0.6s);
    ASSERT_TRUE(LevelMakerManager::Instance->IsInMakerMode());
  }

  // The texture is set before the drag begins, and the finger goes down before DragEvent reads its
  // position. The step lets the blob follow the finger before anything is checked. The tool
  // returned is shared by all drags of the same kind.
  LevelMakerTexturePaintTool& BeginPaintDrag(PlaneType planeType, std::string_view folder, std::string_view name,
                                             Vector2 from) {
    LevelMakerTexturePaintTool& tool = *LevelMakerTexturePaintTool::GetTool(planeType);
    tool.SetTexture(LoadTexture(folder, name), std::string(folder));
    Press(Target::InWorld(from), kFinger);
    tool.OnBeginDrag(DragEvent());
    Step();
    return tool;
  }
  // The event is built while the finger is still down, because it reads the finger's position; the
  // tool is told of the end only after the release.
  void EndPaintDrag(LevelMakerTexturePaintTool& tool) {
    const PointerEvent event = DragEvent();
    Release(kFinger);
    tool.OnEndDrag(event);
  }
  static PointerEvent DragEvent() {
    return {.pointerId = kFinger, .position = Input::PointerPosition(kFinger), .dragging = true};
  }

  static Ref<LevelMakerTexturedPlane> Plane(std::string_view path) { return Find<LevelMakerTexturedPlane>(path); }
  static Vector2 TextureScaleOf(std::string_view path) { return Find<Flat3DPlane>(path)->textureScale; }
  static std::string TextureNameOf(std::string_view path) { return Plane(path)->GetTexture()->GetName(); }
  // Inactive objects are included because the front is switched off whenever no preview is shown.
  static bool IsFrontShown(std::string_view path) {
    return Scenes::FindObject(fmt::format("{}/Front", path), Include::Inactive)->IsActiveSelf();
  }
  static Vector2 WorldPointer() {
    return GameCamera::Current->GetCamera().ScreenToWorld(Input::PointerPosition(kFinger));
  }
};

TEST_F(TexturePaintTest, AWideTextureDroppedOnAPanelCoversItAndKeepsItsTexelsSquare) {
  EnterRoom();
  Spawn(kPanel, {.position = Vector2(-4, 2.5f)});
  const Shared<Texture> stripes = LoadTexture(kWallTextures, "Stripes");
  // The scales expected below depend on this texture being twice as wide as it is tall.
  ASSERT_EQ(stripes->GetSize(), Vector2Int(512, 256));

  LevelMakerTexturePaintTool& tool = BeginPaintDrag(PlaneType::Wall, kWallTextures, "Stripes", {-4, 2.5f});
  EXPECT_TRUE(IsFrontShown("SquarePanel"));
  EXPECT_TRUE(IsFrontShown("WallPlane")) << "every wall shows the preview";
  EXPECT_FALSE(IsFrontShown("FloorPlane"));
  EXPECT_EQ(Find<Flat3DPlane>("WallPlane/Front")->texture, stripes);
  EXPECT_NEAR(Distance(tool.GetObject().GetPosition(), WorldPointer()), 0, 0.01f);

  EndPaintDrag(tool);
  Advance(0.25s);
  // Taken halfway through the growth: already larger than the resting scale of 1 but not yet at
  // full size.
  const float growing = tool.GetCircleMask().GetLocalScale().x;
  EXPECT_GT(growing, 1.5f);
  EXPECT_LT(growing, 30);
  EXPECT_EQ(TextureNameOf("SquarePanel"), "Leaves") << "the surface changes only once it is covered";

  Advance(0.3s);
  EXPECT_EQ(TextureNameOf("SquarePanel"), "Stripes");
  EXPECT_EQ(TextureScaleOf("SquarePanel"), Vector2(1, 2));
  EXPECT_EQ(TextureNameOf("WallPlane"), "Stripes");
  // The wall's horizontal scale is halved, 7.717 / 2 = 3.8585, because the texture is twice as
  // wide as a square one. The wall changes too although the drop was on the panel.
  EXPECT_NEAR(TextureScaleOf("WallPlane").x, 7.717f / 2, 1e-4f);
  EXPECT_FALSE(IsFrontShown("SquarePanel"));
  EXPECT_FALSE(IsFrontShown("WallPlane"));
  EXPECT_EQ(tool.GetCircleMask().GetLocalScale().x, 1) << "the blob is ready for the next drag";
  // The blob's parking place between drags.
  EXPECT_EQ(tool.GetObject().GetPosition(), Vector2(0, 10));
  EXPECT_EQ(TextureNameOf("FloorPlane"), "Boards");

  // Going in again shows that name, base path and scale all survive in the saved room, not just in
  // the live objects.
  EnterRoom();
  EXPECT_EQ(TextureNameOf("WallPlane"), "Stripes");
  EXPECT_EQ(Plane("WallPlane")->GetTextureBasePath(), kWallTextures);
  EXPECT_NEAR(TextureScaleOf("WallPlane").x, 7.717f / 2, 1e-4f);
  EXPECT_EQ(TextureScaleOf("WallPlane").y, 2);
  EnterRoom("house-b");
  EXPECT_EQ(TextureNameOf("WallPlane"), "Leaves") << "another house's room is its own";
}

TEST_F(TexturePaintTest, ABlobLetGoOffItsSurfacesChangesNothing) {
  EnterRoom();
  LevelMakerTexturePaintTool& tool = BeginPaintDrag(PlaneType::Wall, kSolidColors, "Teal", {0, 2});
  // The end point lies on the floor, where a blob for walls has nothing to cover. The previews
  // stay until the finger is lifted.
  Move(Target::InWorld({2, -3.5f}), kFinger, 10);
  EXPECT_TRUE(IsFrontShown("WallPlane"));

  EndPaintDrag(tool);
  // Checked without any wait: a failed drop hides the previews and parks the blob at once, with no
  // growth.
  EXPECT_FALSE(IsFrontShown("WallPlane"));
  EXPECT_EQ(tool.GetObject().GetPosition(), Vector2(0, 10));
  // Longer than a cover takes, so a texture applied late would still be noticed.
  Advance(0.6s);
  EXPECT_EQ(TextureNameOf("WallPlane"), "Leaves");
  EXPECT_EQ(TextureNameOf("FloorPlane"), "Boards");
}

TEST_F(TexturePaintTest, ASurfaceBeingCoveredKeepsItsTextureWhenTheNextIsPickedMeanwhile) {
  EnterRoom();
  LevelMakerTexturePaintTool& tool = BeginPaintDrag(PlaneType::Wall, kWallTextures, "Stripes", {0, 2});
  EndPaintDrag(tool);
  Advance(0.25s);
  // Starts 0.25 s into the first cover and on the same tool, so its texture is replaced while the
  // blob is still growing. The drag is held over the floor, away from the wall.
  BeginPaintDrag(PlaneType::Wall, kSolidColors, "Teal", {2, -3.5f});
  Advance(0.3s);
  // The cover ends about 0.55 s after the drop and must apply the texture that was dropped, not
  // the one now in hand.
  EXPECT_EQ(TextureNameOf("WallPlane"), "Stripes");
  EXPECT_EQ(Plane("WallPlane")->GetTextureBasePath(), kWallTextures);
  // Lifts the finger so that no drag is left open when the test ends.
  EndPaintDrag(tool);
}

TEST_F(TexturePaintTest, TheBlobTrailsAFlingAndSettlesByHalvesWhenTheFingerRests) {
  EnterRoom();
  LevelMakerTexturePaintTool& tool = BeginPaintDrag(PlaneType::Floor, kSolidColors, "Teal", {-2, -3});
  EXPECT_EQ(tool.GetCircleMaskDeformVector(), Vector2()) << "a new drag starts still";
  EXPECT_TRUE(IsFrontShown("FloorPlane"));
  EXPECT_FALSE(IsFrontShown("WallPlane"));

  Move(Target::InWorld({2, -3}), kFinger);
  // A jump of 4 units in a single move stretches the blob by 0.5.
  EXPECT_NEAR(Length(tool.GetCircleMaskDeformVector()), 0.5f, 1e-4f);
  const Vector2 flung = tool.GetCircleMaskDeformVector();
  Step();
  // Every frame at rest halves the stretch, so its length goes from 0.5 to 0.25 and then to 0.125.
  EXPECT_NEAR(Distance(tool.GetCircleMaskDeformVector(), flung * 0.5f), 0, 1e-4f);
  Step();
  EXPECT_NEAR(Distance(tool.GetCircleMaskDeformVector(), flung * 0.25f), 0, 1e-4f);

  EndPaintDrag(tool);
  // Ending the drag clears the remaining stretch at once instead of letting it fade.
  EXPECT_EQ(tool.GetCircleMaskDeformVector(), Vector2());
  Advance(0.6s);
  EXPECT_EQ(TextureNameOf("FloorPlane"), "Teal");
  EXPECT_EQ(Plane("FloorPlane")->GetTextureBasePath(), kSolidColors);
}

TEST_F(TexturePaintTest, ASurfaceTakesItsTextureFromItsRecord) {
  EnterRoom();
  LevelMakerTexturedPlane& floor = *Plane("FloorPlane");
  // Hands the surface a record directly, as if it had been loaded, with no blob involved.
  floor.SetPersistentData(PDUtils::AddData({}, LevelMakerTexturedPlanePD{"Teal", std::string(kSolidColors)}), {});
  EXPECT_EQ(TextureNameOf("FloorPlane"), "Teal");
  EXPECT_EQ(TextureScaleOf("FloorPlane"), Vector2(8.955f, 1.5f)) << "a square texture keeps the design's scale";
  // The record is read back from the surface to show that it describes the texture now in use.
  const auto saved = PDUtils::TryGetData<LevelMakerTexturedPlanePD>(floor.GetPersistentData());
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->textureName, "Teal");
  EXPECT_EQ(saved->textureBasePath, kSolidColors);

  floor.SetPersistentData(PDUtils::AddData({}, LevelMakerTexturedPlanePD{"Gone", std::string(kSolidColors)}), {});
  ExpectError("texture is null!");
  TakeErrors();
  EXPECT_EQ(TextureNameOf("FloorPlane"), "Teal") << "a texture that is no longer there leaves the surface as it was";

  // The folder differs this time as well, so a surface that merely kept the record it was given
  // would answer with the old folder.
  floor.SetPersistentData(PDUtils::AddData({}, LevelMakerTexturedPlanePD{"Gone", "LevelMaker/Old/"}), {});
  TakeErrors();
  EXPECT_EQ(PDUtils::TryGetData<LevelMakerTexturedPlanePD>(floor.GetPersistentData())->textureBasePath, kSolidColors)
      << "the record still names what is shown";
}

TEST_F(TexturePaintTest, TheBlobsAreMadeOncePerKindAndForgottenWithTheRoom) {
  EnterRoom();
  const Ref<LevelMakerTexturePaintTool> wall = LevelMakerTexturePaintTool::GetTool(PlaneType::Wall);
  // Asking twice for the same kind must give the same object, which lets a new drag reuse the
  // blob.
  EXPECT_EQ(LevelMakerTexturePaintTool::GetTool(PlaneType::Wall), wall);
  EXPECT_EQ(LevelMakerTexturePaintTool::GetTool(PlaneType::Floor)->GetPlaneType(), PlaneType::Floor);
  GoTo(kEmptyScene);
  // Both lists are static and outlive the scene, so tools and surfaces must be taken off them when
  // the room goes.
  EXPECT_TRUE(LevelMakerTexturePaintTool::Instances.empty());
  EXPECT_TRUE(LevelMakerTexturedPlane::List.empty());
}

/// The fronts are drawn within the blob alone.
class TexturePreviewTest : public PixelTest {
 protected:
  void OnLaunched() override {
    PixelTest::OnLaunched();
    // Registered before the wall is spawned, because the wall's JSON refers to the texture by this
    // name.
    AddSprite("art/red", Image({4, 4}, Color32(255, 0, 0, 255)));
  }
};

TEST_F(TexturePreviewTest, ShowsOnlyInsideTheBlob) {
  // The wall is 2 by 1 around the origin. Its front is a child drawn above it and inactive at
  // first, with stencil values in its material that restrict it to the blob.
  Spawn(R"({
      "name": "Wall", "components": {
        "MeshRenderer": {},
        "Flat3DPlane": { "size": [2, 1], "cameraDistance": 1, "texture": "art/red" },
        "LevelMakerTexturedPlane": { "_planeType": "Wall", "_plane": ".", "_frontPlane": "Front" } },
      "children": [{ "name": "Front", "order": 1, "active": false, "components": {
          "MeshRenderer": { "_material": { "_values": { "_StencilRef": 21, "_StencilCompare": 3 } } }, "Flat3DPlane": {} } }] })");
  LevelMakerTexturePaintTool& tool = *LevelMakerTexturePaintTool::GetTool(PlaneType::Wall);
  // A small blob on the left half leaves most of the wall outside it, so both results can be seen
  // in one picture.
  tool.GetObject().SetLocalScale(0.2f);
  tool.GetObject().SetPosition({-0.5f, 0});
  // Setting the texture is enough to show the fronts; no drag is begun here.
  tool.SetTexture(Resources::Load<Texture>("LevelMaker/SolidColors/Sky"), "LevelMaker/SolidColors/");

  EXPECT_THAT(ColorAt({-0.5f, 0}), IsColor(*Color::FromHex("#6fb7e9")));
  EXPECT_THAT(ColorAt({0.5f, 0}), IsColor({1, 0, 0}));
  // Straight above the blob's centre by 0.4, still on the wall, so the preview must be limited in
  // height as well as across.
  EXPECT_THAT(ColorAt({-0.5f, 0.4f}), IsColor({1, 0, 0}));
}

}  // namespace
}  // namespace game
