/*
 * Plays through a street of houses: building on an empty plot, scrolling to a house, opening its
 * rooms, showing their pictures and deleting it. Houses are saved first and one is named as
 * current, and only then is the street loaded, since it takes its houses and its starting view
 * from that stored state. The first fixture replaces the rooms with empty scenes and follows ids,
 * settings and files. The second uses the rooms as they ship, to check furniture, pictures and the
 * change between day and night.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/stored_settings.h"
#include "framework/storage/file_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/pictures/level_screenshot_manager.h"
#include "game/world/street/street_house.h"
#include "game/world/street/street_manager.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/level_test.h"

namespace game {
namespace {

namespace Houses = WorldMakerDataManager;
using Building = WorldMakerBuildingType;
using testing_support::LevelTest;
constexpr auto kStreet = WorldMakerStreetType::S1;
constexpr LevelType kLivingRoom = LevelType::DEPRECATED_Maker_ModernHouse;
constexpr LevelType kBedroom = LevelType::DEPRECATED_Maker_Loft;
constexpr LevelType kAttic = LevelType::DEPRECATED_Maker_Attick;

/// As the street saves a house when its layout is chosen.
void BuildHouse(const std::string& id, Building building) {
  // The rooms are read from the house's own template, so the saved ids and types agree with the
  // layout: B2 yields three rooms and B1 two.
  const Ref<StreetHouse> house = Templates::Load<StreetHouse>("Street/Houses/" + ToString(building));
  std::vector<MakerLevelData> levels;
  for (const Ref<StreetHouseLevel>& level : house->GetLevels())
    levels.push_back({level->GetID(), level->GetLevelType()});
  Houses::SaveMakerHouseData(id, kStreet, building, levels);
}

const Folder& Files() { return FileManager::instance->GetFolder(); }

// The file name is made from room type, house and slot together, so the same type of room in two
// houses has two saves.
std::string RoomSave(std::string_view houseID, LevelType type, int slot) {
  return "PersistantData/Levels/Maker/" + Houses::GetUniqueMakerLevelSceneID(type, houseID, slot);
}

class StreetTest : public GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    // Empty scenes under the rooms' real names are enough to enter them, so these tests do not
    // depend on the furniture.
    for (const LevelType room : {kLivingRoom, kBedroom, kAttic}) AddScene(GetSceneName(room), "{}");
  }
  void OpenStreet(const std::string& houseID, bool isBuilding) {
    // The current house and the building flag have to be set before the scene is loaded, because
    // the street reads them as it starts. It also clears the flag again, which the first test
    // checks.
    Houses::SetCurrentMakerHouseData(houseID, kStreet);
    *Houses::IsCurrentlyBuilding = isBuilding;
    LoadScene("Street");
    Advance(0.5s);
  }
  static std::vector<Ref<StreetHouse>> Street() { return Scenes::FindAll<StreetHouse>(); }
  static Ref<StreetHouse> House(std::string_view id) {
    for (const Ref<StreetHouse>& house : Street()) {
      if (house->GetID() == id) return house;
    }
    return nullptr;
  }
  // Collects the x of the root objects named L or R. Cloud sections use the same names and are
  // left out, or they would be counted as street.
  static std::vector<float> SectionXs() {
    std::vector<float> xs;
    for (const Ref<SceneObject>& root : Scenes::GetActive().GetRoots()) {
      const bool isSection = root->GetName() == "L" || root->GetName() == "R";
      if (isSection && !root->GetComponent<StreetCloudSection>()) xs.push_back(root->GetPosition().x);
    }
    return xs;
  }
  static float CameraX() { return GameCamera::Current->GetPosition().x; }
};

TEST_F(StreetTest, AnEmptyPlotIsBuiltOnWithTheChosenLayoutWhereverTheViewWent) {
  OpenStreet("plot", true);
  // The plot at 0 has one more section on either side, with a spacing of 20.48.
  EXPECT_EQ(SectionXs(), (std::vector<float>{-20.48f, 0, 20.48f}));
  EXPECT_FALSE(*Houses::IsCurrentlyBuilding);
  Advance(1.5s);
  EXPECT_NEAR(CameraX(), 0, 0.01f);
  // Dragging the ground 6 to the left moves the view to the right, away from the plot. The house
  // must later stand on the plot and not where the view happens to be.
  Drag(app::Target::InWorld({3, -4.9f}), app::Target::InWorld({-3, -4.9f}));
  Advance(0.5s);
  EXPECT_GT(CameraX(), 1);
  // With no house to come to rest on, the view stays where the drag left it.
  EXPECT_TRUE(WasLogged("house is null!"));

  // The layout off the middle only comes to the middle; tapped again, it is built.
  Tap("Layouts/B2");
  Advance(0.6s);
  // The first tap only brought the layout to the middle, so nothing may be built yet.
  EXPECT_TRUE(Street().empty());
  Tap("Layouts/B2");
  ASSERT_EQ(Street().size(), 1u);
  const Ref<StreetHouse> house = Street().front();
  EXPECT_EQ(house->GetObject().GetPosition(), Vector2(0, -4.75f));
  EXPECT_TRUE(*StreetHouse::IsSpineAnimating);
  // The rooms stay inactive while the house goes up and are switched on when the animation has
  // ended.
  EXPECT_FALSE(house->GetLevels().front()->GetObject().IsActiveSelf());
  // The settings are compared as text because the enums are stored as numbers: street 1, building
  // 2 and room types 6, 5 and 4 for living room, bedroom and attic. Renumbering an enum would make
  // saved houses mean something else, and it fails here.
  EXPECT_EQ(StoredSettings::GetString("WorldMakerStreetData_S1"), R"({"MakerHouseIDs":["plot"]})");
  EXPECT_EQ(StoredSettings::GetString("WorldMakerHouseData_plot"),
            R"({"ID":"plot","StreetType":1,"BuildingType":2,"MakerLevelsData":[{"ID":1,"LevelType":6},)"
            R"({"ID":2,"LevelType":5},{"ID":3,"LevelType":4}]})");

  // The view goes back to the plot, and stands still while the house goes up.
  Advance(0.3s);
  // Read before the drag and compared exactly afterwards, so even a small movement during the
  // build is noticed.
  const float x = CameraX();
  EXPECT_NEAR(x, 0, 0.01f);
  Drag(app::Target::InWorld({x + 2, -4.9f}), app::Target::InWorld({x - 2, -4.9f}));
  EXPECT_EQ(CameraX(), x);
  Advance(3s);
  EXPECT_FALSE(*StreetHouse::IsSpineAnimating);
  EXPECT_TRUE(house->IsCentered());
  EXPECT_TRUE(house->GetLevels().front()->GetObject().IsActiveSelf());
  EXPECT_TRUE(Find<SpriteRenderer>("B2/Back")->IsEnabled());
  EXPECT_EQ(Find("Hud/Delete")->GetLocalScale(), Vector2(1, 1));
}

TEST_F(StreetTest, LeavingTheStreetDuringABuildLeavesTheNextOneFree) {
  OpenStreet("plot", true);
  Advance(1.5s);
  Tap("Layouts/B1");
  ASSERT_TRUE(*StreetHouse::IsSpineAnimating);
  // The animating flag is static and outlives the scene. If leaving did not clear it, the next
  // street would behave as if a house were still going up.
  LoadScene(kEmptyScene);
  EXPECT_FALSE(*StreetHouse::IsSpineAnimating);
}

TEST_F(StreetTest, TheCentredHouseOpensItsRoomsAsTheirOwnLevels) {
  BuildHouse("a", Building::B1);
  BuildHouse("b", Building::B2);
  OpenStreet("b", false);
  // Two houses at 0 and 20.48 need four sections, again with one spare at each end.
  EXPECT_EQ(SectionXs(), (std::vector<float>{-20.48f, 0, 20.48f, 40.96f}));
  // 10.24 lies exactly halfway between the two houses. The tie goes to the first one, even though
  // the view rests on the other.
  EXPECT_EQ(StreetManager::Instance->GetNearestTransformToXPosition(10.24f), House("a"));
  EXPECT_NEAR(CameraX(), 20.48f, 0.01f);
  EXPECT_TRUE(House("b")->IsCentered());
  EXPECT_FALSE(House("a")->IsCentered());
  // The centred house has its closed front faded out, so that its rooms can be seen.
  EXPECT_EQ(Find<SpriteRenderer>("B2/Closed")->GetColor().a, 0);

  // A drag brings the cover back and takes the delete button away; a tap that ends a drag opens nothing.
  Press("B2/Room3");
  // Moves without letting go, so that the state in the middle of a drag can be checked. After the
  // release the view goes back to the same house, and the room under the press must not open.
  Move(app::Target::InWorld({17, 7}), 0, 10);
  Advance(0.2s);
  EXPECT_EQ(Find<SpriteRenderer>("B2/Closed")->GetColor().a, 1);
  EXPECT_EQ(Find("Hud/Delete")->GetLocalScale(), Vector2(0, 0));
  Release();
  Advance(1s);
  EXPECT_EQ(GameSceneManager::GetCurrentSceneName(), "Street");
  EXPECT_NEAR(CameraX(), 20.48f, 0.01f);

  Tap("B2/Room3");
  Advance(1s);
  // The scene id carries the house and the slot, so the room is saved under its own id and not
  // under that of its type.
  EXPECT_EQ(GameSceneManager::GetCurrentSceneId(),
            "Level_DEPRECATED_Maker_Attick_" + Houses::GetUniqueMakerLevelSceneIDSuffix("b", 3));
  EXPECT_EQ(*Houses::CurrentMakerBuildingType, Building::B2);
  EXPECT_EQ(*Houses::CurrentMakerLevelID, 3);
}

TEST_F(StreetTest, ARoomShowsItsLastScreenshot) {
  BuildHouse("a", Building::B1);
  const std::string name = Houses::GetUniqueMakerLevelSceneID(kBedroom, "a", 2) + "_screenshot";
  // The picture is far wider than the room, so the thumbnail has to be cut at the sides. Its name
  // must match the room's scene id with the suffix, or the street would show the default picture.
  FileManager::instance->SaveTexture(name, MakeShared<Texture>(Vector2Int(360, 100), Color::White()), true);
  OpenStreet("a", false);
  // Its middle, cut to the room's shape.
  const Shared<Sprite> thumbnail = Find<SpriteRenderer>("B1/Room2")->GetSprite();
  EXPECT_EQ(thumbnail->GetTexture()->GetHeight(), 100);
  EXPECT_NEAR(thumbnail->GetSize().x, 5.24f, 0.01f);
  EXPECT_NEAR(thumbnail->GetSize().y, 2.14f, 0.01f);
  // The full height of 100 is kept, which allows a width of 100 * 5.24 / 2.14, about 244.9. Of the
  // 360 pixels some 115.1 are left over, so the cut begins at about 57.6.
  EXPECT_NEAR(thumbnail->GetRect().x, (360 - 100 * 5.24f / 2.14f) / 2, 0.5f);
  // No picture was saved for this room, so it falls back to the one of its layout.
  EXPECT_EQ(Find<SpriteRenderer>("B1/Room1")->GetSprite()->GetName(), "DEPRECATED_Maker_ModernHouse_B1");
}

TEST_F(StreetTest, DeletingAHouseTakesItsRoomsAlongAndTheLastOneLeadsToTheMap) {
  BuildHouse("a", Building::B1);
  BuildHouse("b", Building::B2);
  Files().Subfolder("PersistantData/Levels/Maker").Create();
  // The rooms are not entered in this test, so a save is written by hand to give the deletion a
  // file to remove.
  Files().Write(RoomSave("b", kAttic, 3), "{}");
  OpenStreet("b", false);
  Tap("Hud/Delete");
  Advance(0.6s);
  Tap("Popup/Yes");
  Advance(1.5s);
  // One house is left, so the street stays open and comes to rest on it. Deleting that one as well
  // leads to the map.
  EXPECT_EQ(GameSceneManager::GetCurrentSceneName(), "Street");
  EXPECT_FALSE(Files().HasFile(RoomSave("b", kAttic, 3)));
  EXPECT_EQ(StoredSettings::GetString("WorldMakerHouseData_b"), "");
  ASSERT_EQ(Street().size(), 1u);
  EXPECT_TRUE(House("a")->IsCentered());

  Tap("Hud/Delete");
  Advance(0.6s);
  Tap("Popup/Yes");
  Advance(1.5s);
  EXPECT_EQ(GameSceneManager::GetCurrentSceneName(), "World");
  EXPECT_EQ(StoredSettings::GetString("WorldMakerStreetData_S1"), R"({"MakerHouseIDs":[]})");
}

TEST_F(StreetTest, TheStreetIsLeftUnderItsOwnIdAndARoomThatCannotOpenKeepsIt) {
  BuildHouse("a", Building::B1);
  OpenStreet("a", false);
  std::vector<std::string> savedAs;
  // Records the id under which each scene is about to be left, which has to be still the street's
  // own and not yet the room's.
  GameSceneManager::OnBeforeSceneLoadStage2Action.Add(
      TheRun(), [&] { savedAs.push_back(GameSceneManager::GetCurrentSceneId()); });
  // Replaces the bedroom with text that cannot be parsed, so opening it fails after the street has
  // already prepared to leave. The current id must then still be the street's.
  AddScene(GetSceneName(kBedroom), "{");
  Tap("B1/Room2");
  Advance(1s);
  ExpectError("cannot be loaded");
  EXPECT_EQ(GameSceneManager::GetCurrentSceneId(), "Street");

  Tap("B1/Room1");
  Advance(1s);
  // One entry comes from the failed attempt and one from the successful one.
  EXPECT_EQ(savedAs, (std::vector<std::string>{"Street", "Street"}));
  EXPECT_EQ(GameSceneManager::GetCurrentSceneId(), Houses::GetUniqueMakerLevelSceneID(kLivingRoom, "a", 1));
  EXPECT_EQ(*Houses::CurrentMakerLevelID, 1);
}

// Deleting a house goes by the rooms saved when it was built, so a shipped layout keeps its rooms.
TEST_F(StreetTest, TheLayoutsKeepTheRoomsThatSavesWereMadeFor) {
  // Slot and type both go into the name of a room's save, so changing either in a layout would cut
  // existing houses off from their saved rooms. A layout change that fails here needs care for
  // those saves, not just a new table.
  const std::map<Building, std::vector<std::pair<int, LevelType>>> shipped = {
      {Building::B1, {{1, kLivingRoom}, {2, kBedroom}}},
      {Building::B2, {{1, kLivingRoom}, {2, kBedroom}, {3, kAttic}}}};
  for (const auto& [building, rooms] : shipped) {
    SCOPED_TRACE(ToString(building));
    const Ref<StreetHouse> house = Templates::Load<StreetHouse>("Street/Houses/" + ToString(building));
    std::vector<std::pair<int, LevelType>> found;
    for (const Ref<StreetHouseLevel>& level : house->GetLevels()) {
      found.emplace_back(level->GetID(), level->GetLevelType());
      // The picture that a room shows on the street until it has one of its own.
      EXPECT_TRUE(
          Resources::Load<Sprite>(fmt::format("Street/DefaultLevelLayouts/{}_{}", level->GetLevelType(), building)));
      // The room is furnished from its own layout the first time.
      EXPECT_TRUE(Resources::TryLoad<TextAsset>(
          fmt::format("Level/DefaultData/{}_{}L{}", GetSceneName(level->GetLevelType()), building, level->GetID())));
    }
    // Compared with order and count, so an added, removed or swapped room fails too.
    EXPECT_EQ(found, rooms);
    EXPECT_TRUE(Templates::Load(fmt::format("Street/Spine/{}Spine", building)));
  }
}

/// The street with the rooms as they ship.
class StreetRoomsTest : public LevelTest {
 protected:
  void EnterRoom(std::string_view path, LevelType room) {
    Tap(path);
    // The scene's name changes before the transition is over. Waiting for the leaving to end as
    // well keeps the next tap from falling into it.
    AdvanceUntil([room] { return GameSceneManager::GetCurrentSceneName() == GetSceneName(room); });
    AdvanceUntil([] { return !GameSceneManager::IsLeavingScene(); });
    Advance(0.5s);
  }
  void BackToTheStreet() {
    Back();
    AdvanceUntil([] { return GameSceneManager::GetCurrentSceneName() == "Street"; });
    Advance(1s);
  }
  static std::vector<std::string> Screenshots() {
    std::vector<std::string> names;
    for (const std::string& name : FileManager::instance->GetFilesList()) {
      if (name.ends_with(LevelScreenshotManager::TEXTURE_SUFFIX)) names.push_back(name);
    }
    return names;
  }
  static Color RoomColor(std::string_view room) { return Find<SpriteRenderer>(room)->GetColor(); }
  /// The mean of the red, green and blue of the room's stored picture.
  static float PictureBrightness(const std::string& sceneID) {
    const Shared<Texture> picture =
        FileManager::instance->TryLoadTexture(sceneID + std::string(LevelScreenshotManager::TEXTURE_SUFFIX));
    // A missing picture counts as 0, the same as an entirely black one.
    if (!picture) return 0;
    double sum = 0;
    for (const Color32 pixel : picture->GetPixels({0, 0, picture->GetWidth(), picture->GetHeight()})) {
      sum += pixel.r + pixel.g + pixel.b;
    }
    // Dividing the sum by three channels of 255 for each pixel gives a range from 0 to 1: a white
    // pixel adds 765 and is divided by 765.
    return static_cast<float>(sum / (3.0 * 255 * picture->GetWidth() * picture->GetHeight()));
  }
  static bool IsLampLit(std::string_view room) {
    const Ref<SceneObject> night = Find(std::string(room) + "/Night");
    // The glow must have nearly reached full alpha, so a lamp that is still fading in does not
    // count as lit.
    return night->IsActiveInHierarchy() &&
           Find<SpriteRenderer>(std::string(room) + "/Night/Glow")->GetColor().a > 0.99f;
  }
  void SwitchTimeOfDay() {
    Tap("Planet");
    // Long enough for the colours to finish changing, as the tests then compare them exactly.
    Advance(2.5s);
  }
};

TEST_F(StreetRoomsTest, AtNightTheRoomsReadAsAnEveningByTheirLampsWhateverTheirPictures) {
  Screen::SetSize({1280, 720});
  // Set before the street is loaded, so it starts at night without a change to wait for.
  BackgroundPlanet::SetIsDay(false);
  BuildHouse("b", Building::B2);
  Houses::SetCurrentMakerHouseData("b", kStreet);
  GoTo("Street");

  // The layouts' pictures are dimmed as a room at night is, and their lamps glow.
  const Color evening = RoomColor("B2/Room1");
  EXPECT_GT(evening.r, 0.7f);
  EXPECT_LT(evening.b, 0.8f);
  EXPECT_GE(evening.r, evening.b);
  EXPECT_TRUE(IsLampLit("B2/Room1"));

  // A picture taken in the room at night shows it as by day, and the street dims it at night as it dims the layouts'.
  const std::string livingRoom = Houses::GetUniqueMakerLevelSceneID(kLivingRoom, "b", 1);
  EnterRoom("B2/Room1", kLivingRoom);
  BackToTheStreet();
  EXPECT_EQ(RoomColor("B2/Room1"), evening);
  // The lamp goes with the layout's picture. Once the room has a picture of its own the lamp stays
  // off, while the dimming remains.
  EXPECT_FALSE(IsLampLit("B2/Room1"));
  EXPECT_FALSE(LevelScreenshotManager::WasTakenAtNight(livingRoom));
  const float takenAtNight = PictureBrightness(livingRoom);

  // By day every picture shows its true colours, and the change follows the sun and the moon.
  SwitchTimeOfDay();
  EXPECT_EQ(RoomColor("B2/Room1"), Color::White());
  EXPECT_EQ(RoomColor("B2/Room3"), Color::White());
  EnterRoom("B2/Room1", kLivingRoom);
  BackToTheStreet();
  // The pictures taken at night and by day are equally bright, so the night is not contained in
  // the picture. If it were, the street would dim it a second time.
  EXPECT_NEAR(PictureBrightness(livingRoom), takenAtNight, 0.01f);
  EnterRoom("B2/Room3", kAttic);
  BackToTheStreet();
  SwitchTimeOfDay();
  // The attic's picture was taken by day and must still come out in the same evening colour.
  EXPECT_EQ(RoomColor("B2/Room3"), evening);
  EXPECT_EQ(RoomColor("B2/Room1"), evening);
}

TEST_F(StreetRoomsTest, AHouseKeepsItsFurnishedRoomsApartAndTakesThemAlongWhenDeleted) {
  Screen::SetSize({1280, 720});
  BuildHouse("b", Building::B2);
  Houses::SetCurrentMakerHouseData("b", kStreet);
  GoTo("Street");

  // A new house's living room is set as its layout has it, and what is moved stays moved.
  EnterRoom("B2/Room1", kLivingRoom);
  // The room has no save yet, so the sofa stands where the layout puts it.
  EXPECT_NEAR(Find("Sofa")->GetPosition().x, 2.4f, 0.01f);
  Tap("EditButton");
  Advance(0.6s);
  Drag("Sofa", app::Target::InWorld({-6, -1.2f}));
  Advance(0.5s);
  // The position is read back after the drop instead of assuming the target, as the sofa may
  // settle a little away from it. This value is what must survive leaving the room.
  const float sofaX = Find("Sofa")->GetPosition().x;
  EXPECT_LT(sofaX, 0);
  Tap("VTab");
  Advance(0.6s);
  BackToTheStreet();
  EnterRoom("B2/Room1", kLivingRoom);
  EXPECT_NEAR(Find("Sofa")->GetPosition().x, sofaX, 0.01f);
  BackToTheStreet();
  EnterRoom("B2/Room3", kAttic);
  BackToTheStreet();

  const Folder maker = Files().Subfolder("PersistantData/Levels/Maker");
  EXPECT_TRUE(Files().HasFile(RoomSave("b", kLivingRoom, 1)));
  EXPECT_TRUE(Files().HasFile(RoomSave("b", kAttic, 3)));
  // Exactly the two rooms that were entered are saved. The bedroom was not opened and must leave
  // neither a save nor a picture.
  EXPECT_EQ(maker.ListFiles().size(), 2u);
  EXPECT_EQ(Screenshots().size(), 2u);
  // Rooms of a house must not also be saved among the regular levels, where deleting the house
  // would leave them behind.
  for (const std::string& save : Files().Subfolder("PersistantData/Levels/Regular").ListFiles()) {
    EXPECT_FALSE(save.starts_with("Level_DEPRECATED_Maker")) << save;
  }

  Tap("Hud/Delete");
  Advance(0.6s);
  Tap("Popup/Yes");
  AdvanceUntil([] { return GameSceneManager::GetCurrentSceneName() == "World"; });
  // Deleting the house has to clear its room saves, its pictures and its settings together, and
  // take its id off the street's list.
  EXPECT_TRUE(maker.ListFiles().empty());
  EXPECT_TRUE(Screenshots().empty());
  EXPECT_EQ(StoredSettings::GetString("WorldMakerHouseData_b"), "");
  EXPECT_EQ(StoredSettings::GetString("WorldMakerStreetData_S1"), R"({"MakerHouseIDs":[]})");
}

}  // namespace
}  // namespace game
