#include "game/core/persistence/retired_scene_objects.h"

#include "framework/storage/file_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/prefab_guid_paths.h"
#include "support/level_test.h"

namespace {

using namespace game;

constexpr std::string_view kHotel = "Level_LuxuryGround_Z1B3L1";
/// Where the hotel placed its movable bell before the desk had a fixed one.
constexpr std::string_view kOldBell = "6352e6466bc4473125a7978e7d6f7d47";

using RetiredSceneObjectsTest = LevelTest;

int CountMovableBells() {
  const std::string bell = PrefabGuidPaths::GuidOf("Travel/Bell");
  return static_cast<int>(std::ranges::count_if(
      *LevelItem::LevelItemListIncludeInactive,
      [&](const Ref<LevelItem>& item) { return item->GetPDPrefab() && item->GetPDPrefab()->GetPrefabGuid() == bell; }));
}

TEST_F(RetiredSceneObjectsTest, OnlyAHotelSaveFromBeforeTheDesksBellLosesTheOldMovableBell) {
  // Before the desk had its bell, the movable one came back from a trip as a copy spawned during play. A later save
  // holds that copy only when the player brought it back from another scene, and then it stays.
  for (const auto& [savedInBuild, bells] : {std::pair{36, 2}, std::pair{35, 1}}) {
    SCOPED_TRACE(savedInBuild);
    GoTo(kHotel);
    ASSERT_EQ(CountMovableBells(), 0);
    const Vector2 inView = GameCamera::Current->GetObject().GetPosition();
    SpawnItem("Travel/Bell", inView).GetPDSceneObject()->SetSceneGuid(std::string(kOldBell));
    SpawnItem("Travel/Bell", inView + Vector2(1, 0));
    const std::string file = PersistentDataManager::GetCurrentSceneFileName();
    GoTo(kEmptyScene);
    std::string text = FileManager::instance->TryLoadTextFile(file).value_or("");
    ASSERT_NE(text.rfind("\"BuildNumber\":"), std::string::npos);
    text.replace(text.rfind("\"BuildNumber\":"), std::string_view::npos,
                 fmt::format("\"BuildNumber\":{}}}", savedInBuild));
    FileManager::instance->SaveTextFile(file, text);

    GoTo(kHotel);
    EXPECT_EQ(CountMovableBells(), bells);
    EXPECT_EQ(static_cast<bool>(PDSceneObject::All.FindObject(std::string(kOldBell))), bells == 2);
    EXPECT_TRUE(Find("ReceptionDesk/Bell"));
    EXPECT_EQ(WasLogged("no longer has"), bells == 1);
    GoTo(kEmptyScene);
    FileManager::instance->SaveTextFile(file, "");
  }
}

TEST_F(RetiredSceneObjectsTest, TheOldBellIsKnownByTheGuidThatItsPlaceOnTheDeskGaveIt) {
  AddScene(kHotel, R"({"from": "Level/Place", "children": [{"name": "ReceptionDesk", "children": [
    {"name": "Surface", "children": [{"from": "Travel/Bell"}]}]}]})");
  GoTo(kHotel);
  const std::string guid = PDSceneObject::GuidOf(Find("ReceptionDesk/Surface/Bell"));
  EXPECT_EQ(guid, kOldBell);
  EXPECT_TRUE(RetiredSceneObjects::IsRetiredHere(guid, 35));
  GoTo(kEmptyScene);
  EXPECT_FALSE(RetiredSceneObjects::IsRetiredHere(guid, 35));
}

}  // namespace
