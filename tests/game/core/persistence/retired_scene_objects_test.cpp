#include "game/core/persistence/retired_scene_objects.h"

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

TEST_F(RetiredSceneObjectsTest, AnOldHotelSaveDoesNotBringTheMovableBellBackBesideTheDesksBell) {
  GoTo(kHotel);
  ASSERT_EQ(CountMovableBells(), 0);
  // In an older save the bell had been on a trip, so it came back as a copy spawned during play. Another bell came too.
  const Vector2 inView = GameCamera::Current->GetObject().GetPosition();
  SpawnItem("Travel/Bell", inView).GetPDSceneObject()->SetSceneGuid(std::string(kOldBell));
  SpawnItem("Travel/Bell", inView + Vector2(1, 0));
  PersistentDataManager::Instance->SaveProgress();

  GoTo(kEmptyScene);
  GoTo(kHotel);
  EXPECT_EQ(CountMovableBells(), 1);
  EXPECT_FALSE(PDSceneObject::All.FindObject(std::string(kOldBell)));
  EXPECT_TRUE(Find("ReceptionDesk/Bell"));
  EXPECT_TRUE(WasLogged("no longer has"));
}

TEST_F(RetiredSceneObjectsTest, TheOldBellIsKnownByTheGuidThatItsPlaceOnTheDeskGaveIt) {
  AddScene(kHotel, R"({"from": "Level/Place", "children": [{"name": "ReceptionDesk", "children": [
    {"name": "Surface", "children": [{"from": "Travel/Bell"}]}]}]})");
  GoTo(kHotel);
  const std::string guid = PDSceneObject::GuidOf(Find("ReceptionDesk/Surface/Bell"));
  EXPECT_EQ(guid, kOldBell);
  EXPECT_TRUE(RetiredSceneObjects::IsRetiredHere(guid));
  GoTo(kEmptyScene);
  EXPECT_FALSE(RetiredSceneObjects::IsRetiredHere(guid));
}

}  // namespace
