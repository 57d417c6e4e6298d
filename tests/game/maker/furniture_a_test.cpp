/*
 * Checks the maker's furniture templates by spawning them one at a time into a living room and
 * handling them as a player would. The first test compares the starting layouts of two houses. The
 * parameterised tests run once per category: set-up empties the room, the pieces are listed from
 * the category's template folder, and each is put where its kind stands, dragged in maker mode and
 * destroyed before the next. Positions, screen size and step counts are shared, so a drag must
 * follow the order of press, first move, final move and release.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/templates.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/special/marker_areas.h"
#include "game/level/items/level_item.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/maker/level_maker_manager.h"
#include "game/maker/menu/category_type.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/house_room_test.h"

namespace game {
namespace {

using LevelMaker::CategoryType;
using testing_support::HouseRoomTest;

// Frames stepped after each pointer move, so that a carried piece has caught up with the finger
// before the next move or the release.
constexpr int kCatchUpFrames = 40;
// The x at which pieces are spawned and stood; the drags go 0.6 to the right of it, to -0.4.
constexpr float kFreeX = -1;

/// A house's living room, as the street opens it.
class LivingRoomTest : public HouseRoomTest {
 protected:
  void SetUp() override {
    HouseRoomTest::SetUp();
    Screen::SetSize({1280, 720});
  }
};

TEST_F(LivingRoomTest, EachLayoutComesWithItsOwnFurnitureAndTheThingsOnIt) {
  EnterHouseRoom(kLivingRoom, "cottage", WorldMakerBuildingType::B1);
  for (const char* path : {"Jukebox", "FishTank", "Bunting", "WallCupboard", "Chair", "Counter/Surface/BlueMug",
                           "Counter/Surface/Bowl", "ToyChest/Surface/HeartBook"}) {
    EXPECT_TRUE(Scenes::FindObject(path)) << path;
  }
  EnterHouseRoom(kLivingRoom, "villa", WorldMakerBuildingType::B2);
  for (const char* path : {"RainbowRug", "BeanBag", "AirConditioner", "DiscoBall", "ComputerDesk/Surface/YellowCup",
                           "KitchenSink/Surface/Plate"}) {
    EXPECT_TRUE(Scenes::FindObject(path)) << path;
  }
  // The villa is the room now loaded, so finding a jukebox here would mean that both houses share
  // one layout.
  EXPECT_FALSE(Scenes::FindObject("Jukebox")) << "the cottage's own";
}

/// Each piece of furniture of these categories, placed in a living room emptied of its own.
class FurnitureTest : public LivingRoomTest, public testing::WithParamInterface<CategoryType> {
 protected:
  void SetUp() override {
    LivingRoomTest::SetUp();
    EnterHouseRoom(kLivingRoom, "house-a", WorldMakerBuildingType::B1);
    // A piece left from the room's own layout could take up the place where a test wants to stand
    // its own, hence the clearing and the frame after it.
    for (const Ref<LevelMakerItem>& piece : Scenes::FindAll<LevelMakerItem>()) piece->GetObject().Destroy();
    Step();
  }

  // The category's name doubles as the folder name, so the two must stay equal. GetParam ties this
  // to a running test of the suite.
  static std::vector<std::string> Pieces() {
    return Templates::List("LevelMaker/Items/" + std::string(ToString(GetParam())));
  }

  /// Where a piece of its kind stands, at `x`.
  static Vector2 PlaceFor(const SceneObject& piece, float x) {
    // The piece works out its own height here; the -1 is only the height it starts from. The other
    // kinds get a fixed height: 1 on the wall, TOP at the ceiling and -3.6 on the floor, which is
    // also the answer for a piece with none of these components.
    if (const auto wallFloor = piece.GetComponent<LevelMakerWallFloorItem>()) {
      return wallFloor->GetProperPosition({x, -1});
    }
    if (piece.GetComponent<LevelMakerWallItem>()) {
      return {x, 1};
    }
    if (piece.GetComponent<LevelMakerCeilingItem>()) {
      return {x, GameCamera::TOP};
    }
    return {x, -3.6f};
  }

  // Different buttons lead in and out, so call this only to change the mode. A failed assertion
  // ends this helper alone, and the calling test runs on.
  void SetMakerMode(bool on) {
    Tap(on ? "EditButton" : "VTab");
    Advance(1s);
    ASSERT_EQ(LevelMakerManager::Instance->IsInMakerMode(), on);
  }

  /// Drags the piece by its touch shape until its origin is over `to`, and lets go.
  void Place(SceneObject& piece, Vector2 to) {
    const Camera& camera = GameCamera::Current->GetCamera();
    const Vector2 pointer = piece.GetComponent<DragDropItemBase>()->GetMyCShape()->GetTouchPoint().value();
    // The finger holds the touch point, not the origin, so the gap between them is added to the
    // target. If the touch point is 0.5 above the origin, a piece meant for (-0.4, -3.6) needs the
    // finger at (-0.4, -3.1).
    const Vector2 grab = camera.ScreenToWorld(pointer) - piece.GetPosition();
    Press(pointer);
    // A short move of 40 pixels gets the drag going, and the piece under the finger, before the
    // long move to the target.
    Move(pointer + Vector2(0, 40));
    Step(kCatchUpFrames);
    Move(camera.WorldToScreen(to + grab));
    Step(kCatchUpFrames);
    Release();
    Advance(0.5s);
  }
};

TEST_P(FurnitureTest, EveryPieceIsDrawnWithItsOutlineAndHasAFootToStandOn) {
  const std::vector<std::string> pieces = Pieces();
  // Also keeps an empty folder from passing, as the loop below would then check nothing.
  EXPECT_GE(pieces.size(), 7u) << "enough to choose from";
  for (const std::string& path : pieces) {
    SCOPED_TRACE(path);
    const Ref<PDPrefab> prefab = Templates::Load<PDPrefab>(path);
    ASSERT_TRUE(prefab);
    const Ref<SceneObject> piece = &PDUtils::Spawn(prefab, {kFreeX, 0})->GetObject();
    const Ref<SpriteRenderer> sprite = piece->GetComponent<SpriteRenderer>();
    const Ref<SceneObject> outline = piece->Find("Outline");
    ASSERT_TRUE(sprite && sprite->GetSprite());
    ASSERT_TRUE(outline && outline->GetComponent<SpriteRenderer>()->GetSprite());
    EXPECT_EQ(outline->GetComponent<SpriteRenderer>()->GetSprite()->GetPath(),
              sprite->GetSprite()->GetPath() + "_outline");

    // Standing things have their pivot at the foot, hanging ones at the top.
    const Bounds bounds = sprite->GetLocalBounds();
    // The origin has to lie strictly between the left and right edges, since pieces are placed by
    // it.
    EXPECT_LT(bounds.GetMin().x, 0);
    EXPECT_GT(bounds.GetMax().x, 0);
    if (piece->GetComponent<LevelMakerCeilingItem>()) {
      EXPECT_NEAR(bounds.GetMax().y, 0, 0.15f);
      EXPECT_LT(bounds.GetSize().y, 3.5f) << "clear of a child's head";
    } else {
      EXPECT_NEAR(bounds.GetMin().y, 0, 0.15f);
      const Ref<SceneObject> footprint = piece->Find("Footprint");
      ASSERT_TRUE(footprint && footprint->GetComponent<LevelItemAreaBase>());
      // A footprint wider than the picture would keep other pieces away from floor that looks
      // free.
      EXPECT_LE(footprint->GetComponent<CShape>()->cShapeModel.GetWorldBox().GetSize().x, bounds.GetSize().x);
    }
    piece->Destroy();
  }
}

TEST_P(FurnitureTest, EveryPieceStandsWhereItsKindStandsAndMovesInMakerMode) {
  for (const std::string& path : Pieces()) {
    SCOPED_TRACE(path);
    SceneObject& piece = PDUtils::Spawn(Templates::Load<PDPrefab>(path), {kFreeX, 0})->GetObject();
    piece.SetPosition(PlaceFor(piece, kFreeX));
    const Ref<LevelMakerItemWithArea> standing = piece.GetComponent<LevelMakerItemWithArea>();
    // Null for a piece that has no area to stand on; such a piece skips the drop checks but is
    // still dragged below.
    if (standing) {
      EXPECT_TRUE(standing->IsCurrentPositionGoodForDrop());
      // Four units up takes a floor piece from -3.6 to 0.4 and a wall piece from 1 to 5. It is put
      // back afterwards, because the drag starts from a good place.
      piece.SetPosition(PlaceFor(piece, kFreeX) + Vector2(0, 4));
      EXPECT_FALSE(standing->IsCurrentPositionGoodForDrop()) << "too high up";
      piece.SetPosition(PlaceFor(piece, kFreeX));
    }

    SetMakerMode(true);
    EXPECT_TRUE(piece.Find("Outline")->IsActiveSelf());
    const Vector2 to = PlaceFor(piece, kFreeX + 0.6f);
    Place(piece, to);
    EXPECT_NEAR(piece.GetPosition().x, to.x, 0.1f);
    EXPECT_NEAR(piece.GetPosition().y, to.y, 0.1f);
    if (standing) {
      EXPECT_TRUE(standing->IsInGoodPosition());
    }

    SetMakerMode(false);
    EXPECT_FALSE(piece.Find("Outline")->IsActiveSelf());
    piece.Destroy();
    // The next piece is stood at the same x, so this one has to be gone first.
    Step();
  }
}

TEST_P(FurnitureTest, WhatIsSetOnATopStandsOnItAndMovesWithThePiece) {
  for (const std::string& path : Pieces()) {
    SceneObject& piece = PDUtils::Spawn(Templates::Load<PDPrefab>(path), {kFreeX, 0})->GetObject();
    const std::vector<Ref<LevelDropArea>> tops = piece.GetComponentsInChildren<LevelDropArea>();
    if (tops.empty()) {
      piece.Destroy();
      continue;
    }
    SCOPED_TRACE(path);
    piece.SetPosition(PlaceFor(piece, kFreeX));
    Step();
    const SceneObject& top = tops.front()->GetObject();
    // The cup starts on the floor and is let go 0.05 above the top, so that it is the drop which
    // makes it a child of the top.
    SpawnItem("Household/PinkCup", {0, -3.5f});
    Drop("PinkCup", top.GetPosition() + Vector2(0, 0.05f));
    const Ref<LevelItem> cup = Item("PinkCup");
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->GetObject().GetParent(), &top);
    // Kept relative to the top, because the piece itself is about to move by 0.6.
    const Vector2 onTop = cup->GetObject().GetPosition() - top.GetPosition();

    SetMakerMode(true);
    Place(piece, PlaceFor(piece, kFreeX + 0.6f));
    SetMakerMode(false);
    EXPECT_NEAR(top.GetPosition().x, kFreeX + 0.6f, 0.1f);
    EXPECT_EQ(cup->GetObject().GetParent(), &top);
    EXPECT_NEAR(Distance(cup->GetObject().GetPosition() - top.GetPosition(), onTop), 0, 0.05f);
    // The next pass spawns a cup of the same name and looks it up by that name, so this one must
    // not remain.
    cup->GetObject().Destroy();
    piece.Destroy();
    Step();
  }
}

// The last argument names each instance after its category. GoogleTest needs these names to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Categories, FurnitureTest,
                         testing::Values(CategoryType::Appliances, CategoryType::Bathroom, CategoryType::Bedroom,
                                         CategoryType::Carpets, CategoryType::CeilingObjects, CategoryType::General,
                                         CategoryType::Kitchen),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
}  // namespace game
