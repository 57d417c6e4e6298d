/*
 * Plays through the life of a house's room in maker mode: entering it, moving furniture, throwing
 * it away, and finding it again after a restart. Each test enters a room, opens the menu, drives
 * pieces with a simulated finger and then reads positions and flags from the scene. Carry keeps
 * the distance between finger and origin, which CarryOn uses again, so CarryOn is valid only after
 * Carry and before the release. Things standing on furniture are hidden while maker mode lasts, so
 * tests that look for them close the menu first.
 */
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/areas/level_floor_area.h"
#include "game/level/areas/special/marker_areas.h"
#include "game/maker/bin/level_maker_trash_bin.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/maker/level_maker_manager.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/house_room_test.h"

namespace game {
namespace {

namespace Houses = WorldMakerDataManager;
using testing_support::HouseRoomTest;

constexpr std::string_view kBedroom = "Level_DEPRECATED_Maker_Loft";
// The height at which floor and wall meet: floor pieces belong below it, wall pieces above. A
// sofa's origin rests 0.5 under it, at -1.6.
constexpr float kFloorLine = -1.1f;
// Frames that let a carried piece reach the finger before anything is measured.
constexpr int kCatchUpFrames = 40;

/// A room of a house on the player's street, as the street opens it.
class LevelMakerTest : public HouseRoomTest {
 protected:
  void SetUp() override {
    HouseRoomTest::SetUp();
    // The bin test works out the view's left edge from this size, so the two change together.
    Screen::SetSize({1280, 720});
  }

  /// Slid aside, so that the whole room can be reached.
  void OpenMenu() {
    Tap("EditButton");
    Advance(0.8s);
    ASSERT_TRUE(LevelMakerManager::Instance->IsInMakerMode());
    // The tab belongs to the open menu, so maker mode has to be on before it is tapped.
    Tap("CollapseTab");
    Advance(0.6s);
  }
  void CloseMenu() {
    Tap("VTab");
    Advance(0.6s);
  }

  // Counts inactive objects as well, so false means that the thing is gone and not merely hidden
  // by maker mode.
  static bool Exists(std::string_view path) { return static_cast<bool>(Scenes::FindObject(path, Include::Inactive)); }
  static Ref<LevelMakerItemWithArea> Piece(std::string_view path) { return Find<LevelMakerItemWithArea>(path); }
  static Vector2 PositionOf(std::string_view path) { return Find(path)->GetPosition(); }
  static Vector2 ToScreen(Vector2 world) { return GameCamera::Current->GetCamera().WorldToScreen(world); }

  /// Picks a piece up and holds its origin over that place in the world.
  void Carry(std::string_view path, Vector2 to) {
    const Ref<SceneObject> piece = Find(path);
    const Ref<DragDropItemBase> item = piece->GetComponent<DragDropItemBase>();
    const Vector2 pointer = item->GetMyCShape()->GetTouchPoint().value();
    // Measured before the press, while piece and finger are both still at rest.
    _grab = GameCamera::Current->GetCamera().ScreenToWorld(pointer) - piece->GetPosition();
    Press(pointer);
    // A small first move starts the drag, so that the piece is already in hand when the finger
    // jumps to the target.
    Move(pointer + Vector2(0, 40));
    Step(kCatchUpFrames);
    CarryOn(to);
  }
  /// The piece that is being carried.
  void CarryOn(Vector2 to) {
    // Works on the same press as Carry. With a grab of (0, 0.5), a target of (3, -3) sends the
    // finger to (3, -2.5).
    Move(ToScreen(to + _grab));
    Step(kCatchUpFrames);
  }
  void Place(std::string_view path, Vector2 to) {
    Carry(path, to);
    Release();
    Advance(0.5s);
  }
  /// Holds the finger on the bin, and lets go when asked.
  void CarryToBin(std::string_view path) {
    Carry(path, {0, -3});
    // Here the finger itself goes to the bin's position, without the grab offset.
    Move(ToScreen(LevelMakerManager::Instance->GetTrashBin().GetObject().GetPosition()));
    Step(kCatchUpFrames);
  }

 private:
  /// From the piece's origin to the finger.
  Vector2 _grab;
};

TEST_F(LevelMakerTest, ARoomKeepsItsSaveInTheMakerFolderAndNamesItsDefaultLayoutAfterTheHouse) {
  EnterHouseRoom(kLivingRoom, "house-a", WorldMakerBuildingType::B2, 3);

  // The default layout's name ends in the building type and the slot: B2 and 3 give "_B2L3". The
  // save's name ends in a suffix made from the house id and slot instead, so houses of one type
  // share a layout but not a save.
  EXPECT_EQ(LevelMakerManager::OverrideGetCurrentSceneDefaultFile(), "Level_DEPRECATED_Maker_ModernHouse_B2L3");
  EXPECT_EQ(PersistentDataManager::GetCurrentSceneFileName(),
            "/PersistantData/Levels/Maker/Level_DEPRECATED_Maker_ModernHouse_" +
                Houses::GetUniqueMakerLevelSceneIDSuffix("house-a", 3));

  *GameSceneManager::CurrentSceneSuffix = "";
  GoTo("Level_GirlsRoom_Z1B1L2");
  // A regular level has no maker manager, and its save goes to the other folder under the plain
  // scene name.
  EXPECT_FALSE(LevelMakerManager::Instance);
  EXPECT_EQ(PersistentDataManager::GetCurrentSceneFileName(), "/PersistantData/Levels/Regular/Level_GirlsRoom_Z1B1L2");
}

TEST_F(LevelMakerTest, ANewRoomStartsFromTheLayoutOfItsHouse) {
  EnterHouseRoom(kLivingRoom, "small", WorldMakerBuildingType::B1, 1);
  // Compared exactly, as nothing has moved the sofa since the layout was loaded. The same sofa
  // stands at 2.4 in the larger house.
  EXPECT_EQ(PositionOf("Sofa"), Vector2(-3, -1.6f));
  EnterHouseRoom(kLivingRoom, "large", WorldMakerBuildingType::B2, 1);
  EXPECT_EQ(PositionOf("Sofa"), Vector2(2.4f, -1.6f));
  EXPECT_TRUE(Exists("CoffeeTable/Surface/Teapot"));
}

TEST_F(LevelMakerTest, MakerModeHidesTheRoomsThingsWithAPuffAndOnlyFurnitureMoves) {
  EnterHouseRoom();
  const Vector2 sofa = PositionOf("Sofa");
  // Done before the menu is opened: the same gesture that moves the sofa later must leave it alone
  // here.
  Carry("Sofa", sofa + Vector2(2, 0));
  Release();
  Advance(0.5s);
  EXPECT_EQ(PositionOf("Sofa"), sofa) << "outside maker mode a drag pans the view";

  OpenMenu();
  EXPECT_FALSE(Find("Table/Surface/Vase")->IsActiveSelf());
  EXPECT_TRUE(Find("Sofa/Outline")->IsActiveSelf());
  Place("Sofa", sofa + Vector2(-2, 0));
  EXPECT_NEAR(PositionOf("Sofa").x, sofa.x - 2, 0.05f);

  CloseMenu();
  EXPECT_TRUE(Find("Table/Surface/Vase")->IsActiveSelf());
  EXPECT_FALSE(Find("Sofa/Outline")->IsActiveSelf());
}

TEST_F(LevelMakerTest, APieceLetGoWhereItCannotStandSlidesToTheNearestGoodPlace) {
  EnterHouseRoom();
  OpenMenu();
  // Half off the floor, into the wall.
  Place("Table", {-6, -0.8f});
  const Ref<LevelMakerItemWithArea> table = Piece("Table");
  EXPECT_TRUE(table->IsCurrentPositionGoodForDrop());
  EXPECT_FALSE(table->IsFloatingInABadPosition);
  // Let go at -0.8, above the floor line of -1.1, the table has to end below -1.4, with x still
  // within 0.9 of where it was dropped.
  EXPECT_LT(PositionOf("Table").y, kFloorLine - 0.3f);
  EXPECT_NEAR(PositionOf("Table").x, -6, 0.9f);

  // On the carpet, which is of another layer.
  Place("Table", PositionOf("RoundRug") + Vector2(0.8f, 0.1f));
  // The table overlaps the rug and still stays where it was put, since pieces of different layers
  // do not block each other.
  EXPECT_NEAR(PositionOf("Table").x, PositionOf("RoundRug").x + 0.8f, 0.1f);
  EXPECT_TRUE(table->IsInGoodPosition());
}

TEST_F(LevelMakerTest, TheSearchForAPlaceReachesAcrossTheViewAndDownTheRoom) {
  // Replaces the size from set-up before the room is entered; the expected places below belong to
  // this 2:1 view.
  Screen::SetSize({2000, 1000});
  EnterHouseRoom();
  const Ref<LevelMakerItemWithArea> plant = Piece("Plant");
  const std::vector<Vector2> places = plant->GetPositionsForGoodPlaceToDropTest();
  const float cameraX = GameCamera::Current->GetObject().GetPosition().x;
  ASSERT_EQ(places.size(), 200);
  // The search starts at the lower left, 8.192 left of the camera at a height of -4.82, and its
  // last place is up at -1.562.
  EXPECT_NEAR(places.front().x, cameraX - 8.192f, 0.001f);
  EXPECT_NEAR(places.front().y, -4.82f, 0.001f);
  EXPECT_NEAR(places.back().y, -1.562f, 0.001f);

  // The floor and the wall reach the grid's first and last rows.
  for (const float y : {-4.82f, -1.562f}) {
    // Set directly, with no drag that could shift the piece, so the height tested is exactly the
    // one given.
    Find("Plant")->SetPosition({-8, y});
    EXPECT_TRUE(plant->IsCurrentPositionGoodForDrop()) << y;
  }
  const Ref<LevelMakerItemWithArea> clock = Piece("Clock");
  for (const float y : {-0.21f, -0.72f}) {
    Find("Clock")->SetPosition({-8, y});
    EXPECT_TRUE(clock->IsCurrentPositionGoodForDrop()) << y;
  }
  // At -1.3 the clock is below the floor line of -1.1, where no wall is left to hang on.
  Find("Clock")->SetPosition({-8, -1.3f});
  EXPECT_FALSE(clock->IsCurrentPositionGoodForDrop()) << "on the floor";
}

TEST_F(LevelMakerTest, APieceThatStandsAgainstTheWallSnapsToTheFloorLine) {
  EnterHouseRoom();
  OpenMenu();
  const Ref<LevelMakerWallFloorItem> sofa = Find<LevelMakerWallFloorItem>("Sofa");
  const float onLine = sofa->GetProperPosition({-6, -1}).y;
  EXPECT_NEAR(onLine, kFloorLine - 0.5f, 0.01f);

  // The finger asks for 0.6 above the line, about -1.0, but the sofa already shows at -1.6 while
  // it is still held.
  Carry("Sofa", {-6, onLine + 0.6f});
  EXPECT_NEAR(PositionOf("Sofa").y, onLine, 0.01f) << "within a unit it is drawn to the line";
  Release();
  Advance(0.5s);
  EXPECT_NEAR(PositionOf("Sofa").y, onLine, 0.01f);
  EXPECT_TRUE(sofa->IsInGoodPosition());

  // Setting the position skips the snapping, which shows the tolerance: 0.05 off the line still
  // counts as good, 0.3 does not.
  Find("Sofa")->SetPosition({-6, onLine + 0.05f});
  EXPECT_TRUE(sofa->IsCurrentPositionGoodForDrop());
  Find("Sofa")->SetPosition({-6, onLine + 0.3f});
  EXPECT_FALSE(sofa->IsCurrentPositionGoodForDrop());
}

TEST_F(LevelMakerTest, APictureWithNoRoomFloatsRedAndIsGoneWhenTheMenuCloses) {
  EnterHouseRoom();
  OpenMenu();
  // Every place on the wall in view is taken.
  const Ref<LevelWallArea> wall = Find<LevelWallArea>("WallArea");
  // With the wall area switched off, the search finds no good place for a picture anywhere.
  wall->GetObject().SetActive(false);
  Carry("Picture", {-2, 2});
  Release();
  // A single frame, so that the resting height is read before the floating has moved the picture;
  // a second later it is about 0.1 higher.
  Step();
  const Ref<LevelMakerItemWithArea> picture = Piece("Picture");
  EXPECT_TRUE(picture->IsFloatingInABadPosition);
  const float restY = PositionOf("Picture").y;
  EXPECT_EQ(Find<SpriteRenderer>("Picture/Outline")->GetColor(), Color(1, 0, 0, 1));
  Advance(1s);
  EXPECT_NEAR(PositionOf("Picture").y, restY + 0.1f, 0.02f);

  // The wall is back before the menu closes, and the picture goes all the same: having been left
  // floating is what counts.
  wall->GetObject().SetActive(true);
  CloseMenu();
  // The reference turns false once its object has been destroyed.
  EXPECT_FALSE(picture);
}

TEST_F(LevelMakerTest, AFloatingPieceIsLeftOutOfTheSaveAndWhatStoodOnItFallsWhenItGoes) {
  EnterHouseRoom();
  OpenMenu();
  // Switched off only for the drop, so that the table finds no place and floats; the room itself
  // is whole again before it is saved.
  Find<LevelFloorArea>("Floor")->GetObject().SetActive(false);
  Place("Table", {2, -3});
  ASSERT_TRUE(Piece("Table")->IsFloatingInABadPosition);
  Find<LevelFloorArea>("Floor")->GetObject().SetActive(true);

  Pause();
  Resume();
  Relaunch();
  EnterHouseRoom();
  EXPECT_FALSE(Exists("Table"));
  // Shows that the room did come back with its furniture and that only the floating table was left
  // out.
  EXPECT_TRUE(Exists("Fridge"));

  // Mended: what stood on floating furniture is set down, not lost with it.
  OpenMenu();
  Find<LevelFloorArea>("Floor")->GetObject().SetActive(false);
  Place("CoffeeTable", {2, -3});
  Find<LevelFloorArea>("Floor")->GetObject().SetActive(true);
  CloseMenu();
  EXPECT_FALSE(Exists("CoffeeTable"));
  Settle();
  const Ref<LevelItem> teapot = Item("Teapot");
  ASSERT_TRUE(teapot);
  // No parent means that the teapot stands in the room by itself, and its height puts it on the
  // floor rather than where the table floated.
  EXPECT_FALSE(teapot->GetObject().GetParent());
  EXPECT_LE(teapot->GetObject().GetPosition().y, kFloorLine + 0.01f);
}

TEST_F(LevelMakerTest, APieceHeldUpWhenTheGameIsPausedIsSavedWhereItWasPickedUp) {
  EnterHouseRoom();
  OpenMenu();
  const Vector2 before = PositionOf("Armchair");
  // Held up on the wall, where a floor piece may not stand, and the game is stopped before it is let go.
  Carry("Armchair", {before.x + 1, 3});
  Pause();
  Relaunch();
  EnterHouseRoom();
  EXPECT_NEAR(PositionOf("Armchair").x, before.x, 0.01f);
  EXPECT_NEAR(PositionOf("Armchair").y, before.y, 0.01f);
}

TEST_F(LevelMakerTest, ATableThrownInTheBinShrinksAwayAndItsVaseFallsWhenMakerModeEnds) {
  EnterHouseRoom();
  OpenMenu();
  const Ref<LevelMakerTrashBin> bin = Find<LevelMakerTrashBin>("TrashBin");
  // Half the view's width is its half height, TOP, times the screen's 1280 to 720. The bin stands
  // 2.3 in from that edge.
  const float leftEdge = GameCamera::Current->GetObject().GetPosition().x - 1280.0f / 720 * GameCamera::TOP;
  EXPECT_NEAR(bin->GetObject().GetPosition().x, leftEdge + 2.3f, 0.01f);

  CarryToBin("Table");
  EXPECT_TRUE(bin->IsInBinRange());
  // Over the bin the table shrinks to half size and is drawn in the UI layer while it is still
  // held; only the release destroys it.
  EXPECT_NEAR(Find("Table")->GetLocalScale().x, 0.5f, 0.05f);
  EXPECT_EQ(Find<SortingGroup>("Table")->GetSortingLayer(), SortingLayer::UI);
  Release();
  Advance(0.5s);
  EXPECT_FALSE(Exists("Table"));

  CloseMenu();
  const Ref<LevelItem> vase = Item("Vase");
  ASSERT_TRUE(vase);
  Settle();
  // The vase comes down in the middle of the view, not where the table stood or was thrown away.
  EXPECT_NEAR(vase->GetObject().GetPosition().x, GameCamera::Current->GetObject().GetPosition().x, 0.3f);
  EXPECT_LE(vase->GetObject().GetPosition().y, kFloorLine + 0.01f);
  EXPECT_FALSE(vase->GetObject().GetParent()) << "on the floor";
}

TEST_F(LevelMakerTest, ALampNearTheBinStaysAtTheCeiling) {
  EnterHouseRoom();
  OpenMenu();
  CarryToBin("PaperLantern");
  const Vector2 bin = Find("TrashBin")->GetPosition();
  EXPECT_NEAR(PositionOf("PaperLantern").x, bin.x, 0.1f);
  // The finger is down at the bin, but the lantern follows it in x alone. It is thrown away all
  // the same, so the bin goes by the finger and not by the piece.
  EXPECT_NEAR(PositionOf("PaperLantern").y, GameCamera::TOP, 0.01f);
  Release();
  Advance(0.5s);
  EXPECT_FALSE(Exists("PaperLantern"));
}

TEST_F(LevelMakerTest, APieceTakenBackOutOfTheBinIsKept) {
  EnterHouseRoom();
  OpenMenu();
  CarryToBin("Table");
  // Still the same press: the table leaves the bin without having been let go, and size and layer
  // must both return.
  CarryOn({3, -3});
  EXPECT_FALSE(Find<LevelMakerTrashBin>("TrashBin")->IsInBinRange());
  EXPECT_NEAR(Find("Table")->GetLocalScale().x, 1, 0.05f);
  EXPECT_EQ(Find<SortingGroup>("Table")->GetSortingLayer(), SortingLayer::Default);
  Release();
  Advance(1s);
  EXPECT_TRUE(Exists("Table"));
  // Exact this time, as the growing back has had a full second to finish.
  EXPECT_EQ(Find("Table")->GetLocalScale(), Vector2(1, 1));
}

TEST_F(LevelMakerTest, AThrownPieceTakesItsParentOnlyWhenNothingElseIsUnderIt) {
  EnterHouseRoom();
  OpenMenu();
  SceneObject& holder = Spawn(R"({"name": "Holder"})");
  // A second child is what keeps the holder alive when the plant is thrown away.
  Spawn(R"({"name": "Other"})").SetParent(&holder);
  Find("Plant")->SetParent(&holder);
  CarryToBin("Plant");
  Release();
  Advance(0.5s);
  EXPECT_FALSE(Exists("Plant"));
  EXPECT_TRUE(Exists("Holder/Other"));
}

TEST_F(LevelMakerTest, TwoRoomsComeBackAsTheyWereLeft) {
  EnterHouseRoom(kLivingRoom, "house-a");
  OpenMenu();
  Place("Table", {-5, -3.5f});
  // Read back after the drop instead of using the target, because letting go may shift the piece
  // to a good place.
  const Vector2 table = PositionOf("Table");
  CarryToBin("Armchair");
  Release();
  Advance(0.5s);
  CloseMenu();

  // Nothing here pauses the game, so the first room has to be saved on the way to the second.
  EnterHouseRoom(kBedroom, "house-b", WorldMakerBuildingType::B2, 2);
  OpenMenu();
  Place("Nightstand", {5, -3.5f});
  const Vector2 nightstand = PositionOf("Nightstand");
  CloseMenu();

  Relaunch();
  EnterHouseRoom(kLivingRoom, "house-a");
  EXPECT_NEAR(Distance(PositionOf("Table"), table), 0, 0.01f);
  EXPECT_FALSE(Exists("Armchair"));
  EXPECT_TRUE(Exists("Table/Surface/Vase"));
  EnterHouseRoom(kBedroom, "house-b", WorldMakerBuildingType::B2, 2);
  EXPECT_NEAR(Distance(PositionOf("Nightstand"), nightstand), 0, 0.01f);
  // This house has not been entered before, so it starts from the default layout, armchair
  // included.
  EnterHouseRoom(kLivingRoom, "house-c");
  EXPECT_TRUE(Exists("Armchair")) << "another house's room is its own";
}

}  // namespace
}  // namespace game
