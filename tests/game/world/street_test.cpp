#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/stored_settings.h"
#include "framework/storage/file_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/world/street/street_house.h"
#include "game/world/street/street_manager.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace Houses = WorldMakerDataManager;
using Building = WorldMakerBuildingType;
constexpr auto kStreet = WorldMakerStreetType::S1;

class StreetTest : public GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    AddScene("Level_GirlsLivingRoom_Z1B1L1", "{}");
    AddScene("Level_Cabin_Z2B5L1", "{}");
  }

  static void BuildHouse(const std::string& id, Building building) {
    const Ref<StreetHouse> house = Templates::Load<StreetHouse>("Street/Houses/" + ToString(building));
    std::vector<MakerLevelData> levels;
    for (const Ref<StreetHouseLevel>& level : house->GetLevels())
      levels.push_back({level->GetID(), level->GetLevelType()});
    Houses::SaveMakerHouseData(id, kStreet, building, levels);
  }
  void OpenStreet(const std::string& houseID, bool isBuilding) {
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
  static std::vector<float> SectionXs() {
    std::vector<float> xs;
    for (const Ref<SceneObject>& root : Scenes::GetActive().GetRoots()) {
      const bool isSection = root->GetName() == "L" || root->GetName() == "R";
      if (isSection && !root->GetComponent<StreetCloudSection>()) xs.push_back(root->GetPosition().x);
    }
    return xs;
  }
  static float CameraX() { return GameCamera::Current->GetPosition().x; }
  static const Folder& Files() { return FileManager::instance->GetFolder(); }
  static std::string RoomSave(std::string_view houseID, LevelType type, int slot) {
    return "PersistantData/Levels/Maker/" + Houses::GetUniqueMakerLevelSceneID(type, houseID, slot);
  }
};

TEST_F(StreetTest, AnEmptyPlotIsBuiltOnWithTheChosenLayoutWhereverTheViewWent) {
  OpenStreet("plot", true);
  EXPECT_EQ(SectionXs(), (std::vector<float>{-20.48f, 0, 20.48f}));
  EXPECT_FALSE(*Houses::IsCurrentlyBuilding);
  Advance(1.5s);
  EXPECT_NEAR(CameraX(), 0, 0.01f);
  Drag(app::Target::InWorld({3, -4.9f}), app::Target::InWorld({-3, -4.9f}));
  Advance(0.5s);
  EXPECT_GT(CameraX(), 1);
  // With no house to come to rest on, the view stays where the drag left it.
  EXPECT_TRUE(WasLogged("house is null!"));

  // The layout off the middle only comes to the middle; tapped again, it is built.
  Tap("Layouts/B2");
  Advance(0.6s);
  EXPECT_TRUE(Street().empty());
  Tap("Layouts/B2");
  ASSERT_EQ(Street().size(), 1u);
  const Ref<StreetHouse> house = Street().front();
  EXPECT_EQ(house->GetObject().GetPosition(), Vector2(0, -4.75f));
  EXPECT_TRUE(*StreetHouse::IsSpineAnimating);
  EXPECT_FALSE(house->GetLevels().front()->GetObject().IsActiveSelf());
  EXPECT_EQ(StoredSettings::GetString("WorldMakerStreetData_S1"), R"({"MakerHouseIDs":["plot"]})");
  EXPECT_EQ(StoredSettings::GetString("WorldMakerHouseData_plot"),
            R"({"ID":"plot","StreetType":1,"BuildingType":2,"MakerLevelsData":[{"ID":1,"LevelType":1},)"
            R"({"ID":2,"LevelType":2},{"ID":3,"LevelType":7}]})");

  // The view goes back to the plot, and stands still while the house goes up.
  Advance(0.3s);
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
  LoadScene(kEmptyScene);
  EXPECT_FALSE(*StreetHouse::IsSpineAnimating);
}

TEST_F(StreetTest, TheCentredHouseOpensItsRoomsAsTheirOwnLevels) {
  BuildHouse("a", Building::B1);
  BuildHouse("b", Building::B2);
  OpenStreet("b", false);
  EXPECT_EQ(SectionXs(), (std::vector<float>{-20.48f, 0, 20.48f, 40.96f}));
  EXPECT_EQ(StreetManager::Instance->GetNearestTransformToXPosition(10.24f), House("a"));
  EXPECT_NEAR(CameraX(), 20.48f, 0.01f);
  EXPECT_TRUE(House("b")->IsCentered());
  EXPECT_FALSE(House("a")->IsCentered());
  EXPECT_EQ(Find<SpriteRenderer>("B2/Closed")->GetColor().a, 0);

  // A drag brings the cover back and takes the delete button away; a tap that ends a drag opens nothing.
  Press("B2/Room3");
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
  EXPECT_EQ(GameSceneManager::GetCurrentSceneId(),
            "Level_Cabin_Z2B5L1_" + Houses::GetUniqueMakerLevelSceneIDSuffix("b", 3));
  EXPECT_EQ(*Houses::CurrentMakerBuildingType, Building::B2);
  EXPECT_EQ(*Houses::CurrentMakerLevelID, 3);
}

TEST_F(StreetTest, ARoomShowsItsLastScreenshot) {
  BuildHouse("a", Building::B1);
  const std::string name = Houses::GetUniqueMakerLevelSceneID(LevelType::GirlsRoom_Z1B1L2, "a", 2) + "_screenshot";
  FileManager::instance->SaveTexture(name, MakeShared<Texture>(Vector2Int(360, 100), Color::White()), true);
  OpenStreet("a", false);
  // Its middle, cut to the room's shape.
  const Shared<Sprite> thumbnail = Find<SpriteRenderer>("B1/Room2")->GetSprite();
  EXPECT_EQ(thumbnail->GetTexture()->GetHeight(), 100);
  EXPECT_NEAR(thumbnail->GetSize().x, 5.24f, 0.01f);
  EXPECT_NEAR(thumbnail->GetSize().y, 2.14f, 0.01f);
  EXPECT_NEAR(thumbnail->GetRect().x, (360 - 100 * 5.24f / 2.14f) / 2, 0.5f);
  EXPECT_EQ(Find<SpriteRenderer>("B1/Room1")->GetSprite()->GetName(), "GirlsLivingRoom_Z1B1L1_B1");
}

TEST_F(StreetTest, DeletingAHouseTakesItsRoomsAlongAndTheLastOneLeadsToTheMap) {
  BuildHouse("a", Building::B1);
  BuildHouse("b", Building::B2);
  Files().Subfolder("PersistantData/Levels/Maker").Create();
  Files().Write(RoomSave("b", LevelType::Cabin_Z2B5L1, 3), "{}");
  OpenStreet("b", false);
  Tap("Hud/Delete");
  Advance(0.6s);
  Tap("Popup/Yes");
  Advance(1.5s);
  EXPECT_EQ(GameSceneManager::GetCurrentSceneName(), "Street");
  EXPECT_FALSE(Files().HasFile(RoomSave("b", LevelType::Cabin_Z2B5L1, 3)));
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

// Deleting a house goes by the rooms saved when it was built, so a shipped layout keeps its rooms.
TEST_F(StreetTest, TheLayoutsKeepTheRoomsThatSavesWereMadeFor) {
  const std::map<Building, std::vector<std::pair<int, LevelType>>> shipped = {
      {Building::B1, {{1, LevelType::GirlsLivingRoom_Z1B1L1}, {2, LevelType::GirlsRoom_Z1B1L2}}},
      {Building::B2,
       {{1, LevelType::GirlsLivingRoom_Z1B1L1}, {2, LevelType::GirlsRoom_Z1B1L2}, {3, LevelType::Cabin_Z2B5L1}}}};
  for (const auto& [building, rooms] : shipped) {
    SCOPED_TRACE(ToString(building));
    const Ref<StreetHouse> house = Templates::Load<StreetHouse>("Street/Houses/" + ToString(building));
    std::vector<std::pair<int, LevelType>> found;
    for (const Ref<StreetHouseLevel>& level : house->GetLevels()) {
      found.emplace_back(level->GetID(), level->GetLevelType());
      EXPECT_TRUE(
          Resources::Load<Sprite>(fmt::format("Street/DefaultLevelLayouts/{}_{}", level->GetLevelType(), building)));
    }
    EXPECT_EQ(found, rooms);
    EXPECT_TRUE(Templates::Load(fmt::format("Street/Spine/{}Spine", building)));
  }
}

}  // namespace
}  // namespace game
