/*
 * Puts each piece of six furniture categories alone into a generated room, opens maker mode and
 * compares its picture, tops and footprint with one another and with the places where it may
 * stand. KindOf chooses a good and a bad place from the template's components, EnterWith builds
 * and enters the room, and CarryPiece drags what has no footprint. A second test walks through
 * ready-made rooms and checks that their furniture stands well and leaves the stairs clear.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/special/marker_areas.h"
#include "game/level/items/level_item.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/maker/level_maker_manager.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/house_room_test.h"

namespace game {
namespace {

using testing_support::HouseRoomTest;

// The same scene name is registered again for every piece, each time with other contents.
constexpr std::string_view kRoom = "FurnitureRoom";
// The x at which every piece is stood, left of the middle; ceiling pieces are then carried from -6
// to -4.
constexpr float kSide = -6;
// Frames given to a carried piece to reach the finger after a move.
constexpr int kCatchUpFrames = 40;

/// The furniture of the maker's living-room, light, bathroom, wall, outdoor and small-thing categories.
class FurnitureBTest : public HouseRoomTest {
 protected:
  void SetUp() override {
    HouseRoomTest::SetUp();
    Screen::SetSize({1280, 720});
  }

  /// An empty room of a house of its own with the one piece, where its kind stands, in maker mode.
  void EnterWith(const std::string& path, Vector2 at) {
    // Doubled braces are fmt's way to write a single one; the three single pairs take the template
    // path, x and y.
    AddScene(kRoom, fmt::format(R"({{"from": "LevelMaker/Room/Room", "children": [
        {{"name": "Piece", "from": "{}", "position": [{}, {}]}}]}})",
                                path, at.x, at.y));
    // The path serves as the house's id, so no piece enters a house that an earlier one has used.
    EnterHouseRoom(kRoom, path, WorldMakerBuildingType::B1, 2);
    Tap("EditButton");
    Advance(0.6s);
  }
  // Leaves the finger down, so that the caller can look at the piece while it is carried; the
  // caller has to release it.
  void CarryPiece(Vector2 to) {
    const Ref<DragDropItemBase> item = Find<DragDropItemBase>("Piece");
    const Vector2 pointer = item->GetMyCShape()->GetTouchPoint().value();
    const Camera& camera = GameCamera::Current->GetCamera();
    // From the piece's origin to the finger, added to the target so that the origin, not the touch
    // point, ends up there.
    const Vector2 grab = camera.ScreenToWorld(pointer) - item->GetObject().GetPosition();
    Press(pointer);
    Move(pointer + Vector2(0, 40));
    Step(kCatchUpFrames);
    Move(camera.WorldToScreen(to + grab));
    Step(kCatchUpFrames);
  }
};

/// Where a kind of piece stands, and a place where it may not.
struct Kind {
  // Left at zero for ceiling pieces, whose check never reads it.
  Vector2 stands;
  Vector2 mayNot;
};

// Reads the components from the template without spawning it. A piece that is neither wall-floor,
// wall nor floor is taken for a ceiling piece, so a new kind needs its own line before the last
// return.
Kind KindOf(const std::string& path) {
  const SceneObject& piece = Templates::Require(path);
  if (piece.HasComponent<LevelMakerWallFloorItem>()) return {{kSide, -1.6f}, {kSide, -3.5f}};
  if (piece.HasComponent<LevelMakerWallItem>()) return {{kSide, 1.5f}, {kSide, -3.5f}};
  if (piece.HasComponent<LevelMakerFloorItem>()) return {{kSide, -3}, {kSide, 2}};
  return {{kSide, GameCamera::TOP}, {}};
}

TEST_F(FurnitureBTest, EveryCategoryHasEnoughPiecesThatStandWhereTheirKindStands) {
  for (const std::string_view category :
       {"Lights", "LivingRoom", "Sanitary", "WallObjects", "Outside", "SmallObjects"}) {
    const std::vector<std::string> pieces = Templates::List(fmt::format("LevelMaker/Items/{}", category));
    EXPECT_GE(pieces.size(), 7) << category;
    for (const std::string& path : pieces) {
      SCOPED_TRACE(path);
      // Leaves the loop early: such a thing has no outline, footprint or maker place to compare.
      if (!Templates::Require(path).HasComponent<LevelMakerItem>()) {
        // A thing to play with that the menu offers too, which falls where it is let go as in any level.
        EXPECT_TRUE(Templates::Require(path).HasComponent<LevelItem>());
        continue;
      }
      const Kind kind = KindOf(path);
      EnterWith(path, kind.stands);
      ASSERT_TRUE(LevelMakerManager::Instance->IsInMakerMode());

      const Ref<SpriteRenderer> sprite = Find<SpriteRenderer>("Piece");
      const Ref<SpriteRenderer> outline = Find<SpriteRenderer>("Piece/Outline");
      ASSERT_TRUE(sprite->GetSprite());
      ASSERT_TRUE(outline->GetSprite());
      EXPECT_EQ(outline->GetSprite()->GetName(), sprite->GetSprite()->GetName() + "_outline");
      EXPECT_TRUE(outline->GetObject().IsActiveSelf());
      const Bounds drawn = sprite->GetLocalBounds();
      const Vector2 origin = Find("Piece")->GetPosition();

      // What stands on a top stands within the piece.
      for (const Ref<LevelDropArea>& surface : Find("Piece")->GetComponentsInChildren<LevelDropArea>()) {
        // Taken from the piece's origin, because the sprite's bounds are local. A top may sit up
        // to 0.05 above the picture's upper edge but must be at least 0.15 above its lower one.
        const Vector2 at = surface->GetObject().GetPosition() - origin;
        EXPECT_GE(at.x, drawn.GetMin().x);
        EXPECT_LE(at.x, drawn.GetMax().x);
        EXPECT_GE(at.y, drawn.GetMin().y + 0.15f);
        EXPECT_LE(at.y, drawn.GetMax().y + 0.05f);
      }

      const Ref<LevelMakerItemWithArea> piece = Find<LevelMakerItemWithArea>("Piece");
      if (!piece) {
        // A ceiling piece slides along the ceiling, however it is carried.
        CarryPiece({kSide + 2, 0});
        EXPECT_NEAR(Find("Piece")->GetPosition().x, kSide + 2, 0.05f);
        EXPECT_NEAR(Find("Piece")->GetPosition().y, GameCamera::TOP, 0.01f);
        Release();
        Advance(0.5s);
        continue;
      }
      ASSERT_TRUE(piece->GetArea());
      const Bounds foot = piece->GetArea()->GetWorldBounds();
      EXPECT_LE(foot.GetSize().x, drawn.GetSize().x + 0.05f) << "the footprint is wider than the piece";
      // The footprint is in world units, so the origin is subtracted before it is held against the
      // local picture.
      EXPECT_GE(foot.GetMin().x - origin.x, drawn.GetMin().x - 0.05f);
      EXPECT_LE(foot.GetMax().x - origin.x, drawn.GetMax().x + 0.05f);
      EXPECT_TRUE(piece->IsCurrentPositionGoodForDrop());
      // Set directly rather than dragged, since letting a piece go in a bad place could move it to
      // a good one.
      Find("Piece")->SetPosition(kind.mayNot);
      EXPECT_FALSE(piece->IsCurrentPositionGoodForDrop());
    }
  }
}

TEST_F(FurnitureBTest, TheBedroomAndTheAtticStartFurnishedWithNothingInTheWayOfAnything) {
  struct Layout {
    std::string_view scene;
    WorldMakerBuildingType building;
    int slot;
  };
  // The attic comes last on purpose: the fireplace check after the loop looks into the room that
  // the loop leaves open.
  for (const Layout& layout : {Layout{"Level_DEPRECATED_Maker_Loft", WorldMakerBuildingType::B1, 2},
                               Layout{"Level_DEPRECATED_Maker_Loft", WorldMakerBuildingType::B2, 2},
                               Layout{"Level_DEPRECATED_Maker_Attick", WorldMakerBuildingType::B2, 3}}) {
    SCOPED_TRACE(fmt::format("{} {}", layout.scene, layout.slot));
    EnterHouseRoom(layout.scene, "house-a", layout.building, layout.slot);
    int pieces = 0;
    // The way to the other floors stays in sight and within reach.
    const Ref<CShape> way = Find<CShape>("StairsDown");
    // Brings the shape's world data up to date before its box is read.
    way->UpdateTransformDataIfNeeded();
    const Bounds stairs = way->cShapeModel.GetWorldBox();
    for (const Ref<SceneObject>& root : Scenes::GetActive().GetRoots()) {
      for (const Ref<LevelMakerItemWithArea>& piece : root->GetComponentsInChildren<LevelMakerItemWithArea>()) {
        EXPECT_TRUE(piece->IsCurrentPositionGoodForDrop()) << piece->GetObject().GetPath();
        ++pieces;
      }
      // Wider than the loop above: it takes in pieces without a footprint too, whose pictures
      // could also cover the stairs.
      for (const Ref<LevelMakerItem>& piece : root->GetComponentsInChildren<LevelMakerItem>()) {
        const Ref<SpriteRenderer> drawn = piece->GetComponent<SpriteRenderer>();
        EXPECT_FALSE(drawn && drawn->GetBounds().Intersects(stairs)) << piece->GetObject().GetPath();
      }
    }
    // Counts only pieces with a footprint, and keeps an empty room from passing.
    EXPECT_GE(pieces, 12);
  }
  EXPECT_TRUE(Item("Fireplace/Surface/Photo"));
  // The toy chest and the stool belong to the bedroom, so that room is opened again.
  EnterHouseRoom("Level_DEPRECATED_Maker_Loft", "house-a", WorldMakerBuildingType::B1, 2);
  EXPECT_TRUE(Item("ToyChest/Surface/Teddy"));
  EXPECT_TRUE(Item("Stool/Surface/PinkCup"));
}

}  // namespace
}  // namespace game
