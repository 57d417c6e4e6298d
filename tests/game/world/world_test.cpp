/*
 * Plays through the title screen, the world map, the streets and the houses the way a player does,
 * then looks at scene objects, sounds, settings and save files to see what came of it. Most tests
 * load a scene, act through short scripts of taps, drags and waits, and check afterwards. The
 * managers keep their state in statics, stored settings and files, so a test plants what it needs
 * before loading the scene that has to show it. Where something must outlive a session, Relaunch
 * divides the test in two.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/stored_settings.h"
#include "framework/storage/file_manager.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/characters/level_character_data.h"
#include "game/world/ambience/world_cars.h"
#include "game/world/ambience/world_clouds.h"
#include "game/world/badges/interaction_history_manager.h"
#include "game/world/map/world_reset.h"
#include "game/world/street/level_maker_switcher.h"
#include "game/world/street/street_vehicles.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

namespace Houses = WorldMakerDataManager;
constexpr auto kStreet = WorldMakerStreetType::S1;

class WorldTest : public GameTest {
 protected:
  // Both names go into the script as they are, one step to a line. The wait of 0.6 seconds comes
  // after the scene is reached, so that callers act on a scene that has settled.
  void TapToReach(std::string_view object, std::string_view scene) {
    Play(fmt::format("tap {}\nuntil-scene {}\nwait 0.6", object, scene));
  }
  static const Folder& Files() { return FileManager::instance->GetFolder(); }
  static void WriteSave(std::string_view folder, std::string_view name) {
    Files().Subfolder("PersistantData/Levels").Subfolder(folder).Create().Write(name, "{}");
  }
  static bool HasSave(const std::string& path) { return Files().HasFile("PersistantData/Levels/" + path); }
};

TEST_F(WorldTest, TheFirstPlayOpensTheRoomAndLaterOnesTheMap) {
  LoadScene("Home");
  TapToReach("Play", "Level_GirlsRoom_Z1B1L2");
  TapToReach("BackButton", "World");
  TapToReach("GirlsHouse", "Level_GirlsRoom_Z1B1L2");
  EXPECT_TRUE(HasSave("World/World"));

  Relaunch();
  // Takes out the sounds heard so far, so that the count below covers the second session alone:
  // one city loop, not one for each scene.
  TakeSounds();
  LoadScene("Home");
  TapToReach("Play", "World");
  EXPECT_EQ(std::ranges::count(GetSounds(), "City Loop W City SFX"), 1);
  // An empty lobby holds a new player at its hint.
  AvatarSpineDataManager::SaveCharacter(0, {}, {}, {});
  *AvatarMakerLobbyManager::PreviousSceneName = "Level_TrainStation";
  // A level was planted as the previous scene, yet Back has to end in World: coming in from the
  // map must replace that name.
  TapToReach("Hud/AvatarMaker", "AvatarMakerLobby");
  Play("wait 1\nback\nuntil-scene World");
}

TEST_F(WorldTest, ADragOnABuildingSwaysItAndOnlyATapOpensIt) {
  *GameSceneManager::CurrentSceneSuffix = "left over";
  LoadScene("World");
  EXPECT_EQ(GameSceneManager::GetCurrentSceneId(), "World");
  const auto sway = [] { return Find<SpriteRenderer>("GirlsHouse/View")->GetMaterial()->GetFloat("_wobbleAmount"); };
  Press("GirlsHouse");
  Move(Target::InWorld({-4, 2}), 0, 8);
  EXPECT_GT(sway(), 0.02f);
  Advance(0.7s);
  Release();
  Advance(1s);
  EXPECT_EQ(sway(), 0);
  // The drag has scrolled the map as well, and letting go opened nothing, or there would be no
  // house left to tap.
  EXPECT_GT(GameCamera::Current->GetPosition().x, 1);
  TapToReach("GirlsHouse", "Level_GirlsLivingRoom_Z1B1L1");
}

TEST_F(WorldTest, TheMapShowsTheTimeAndStaysAlive) {
  Clock::Set({2026, 3, 14, 14, 30});
  BackgroundPlanet::SetIsDay(false);
  LoadScene("World");
  // At 14:30 the hour hand is expected to stand on the full hour: 2 times 30 degrees clockwise is
  // -60, which Repeat turns into 300. The minute hand has 30 times 6, and -180 becomes 180.
  EXPECT_NEAR(Repeat(Find("Clock/Hours")->GetRotation(), 360), 300, 0.01f);
  EXPECT_NEAR(Repeat(Find("Clock/Light/Minutes")->GetRotation(), 360), 180, 0.01f);
  const auto cars = Find("Town")->GetComponentsInChildren<WorldCar>();
  ASSERT_EQ(Count(cars), 7);
  const Ref<SpriteRenderer> light = cars[0]->GetObject().Find("Light")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(light->GetColor().a, 1);
  Tap("Planet");

  const Ref<SceneObject> train = Find("Train");
  const float station = train->GetLocalPosition().x;
  // The train has to leave first, because at the start its x equals station and the second wait
  // would end at once. That wait compares exactly, so the train must come back to the very value
  // it left.
  AdvanceUntil([&] { return train->GetLocalPosition().x < 0; });
  AdvanceUntil([&] { return train->GetLocalPosition().x == station; });
  EXPECT_EQ(light->GetColor().a, 0);

  const Ref<SceneObject> lastCloud = Find("Cloud12");
  Time::SetScale(20);
  // The reference turns false once its cloud is destroyed. Twelve clouds afterwards mean that
  // another has taken its place.
  AdvanceUntil([&] { return !lastCloud; });
  EXPECT_EQ(Count(Find("Spawner")->GetParent()->GetComponentsInChildren<WorldCloud>()), 12);
}

TEST_F(WorldTest, TheTitleScreenShowsTheTimeOfDayThatWasLeftAndATapDoesNotChangeIt) {
  BackgroundPlanet::SetIsDay(false);
  LoadScene("Home");
  Advance(1s);
  EXPECT_TRUE(Find("Moon")->IsActiveInHierarchy());
  EXPECT_FALSE(Find("Rainbow")->IsActiveInHierarchy());
  EXPECT_GT(Find<SpriteRenderer>("Iris")->GetColor().a, 0.5f);
  EXPECT_EQ(Find<SpriteRenderer>("Star")->GetColor().a, 1);

  Tap("Moon");
  Advance(3s);
  EXPECT_FALSE(BackgroundPlanet::IsDay());
  EXPECT_FALSE(Find("Sun")->IsActiveSelf());
  EXPECT_EQ(std::ranges::count(GetSounds(), "Sunrise"), 0);
}

TEST_F(WorldTest, CarsFaceTheWayThatTheyDrive) {
  using enum WorldCar::CarDirection;
  // The last two are the edge cases: on an even diagonal the vertical wins, and a car without any
  // travel faces Left.
  const std::pair<Vector2, WorldCar::CarDirection> cases[] = {{{1, 0}, Right}, {{-1, 0}, Left}, {{0, 1}, Up},
                                                              {{0, -1}, Down}, {{1, 1}, Up},    {{0, 0}, Left}};
  for (const auto& [travel, direction] : cases) EXPECT_EQ(WorldCar::GetDirection(travel), direction);
}

TEST_F(WorldTest, AStreetVehicleCrossesInElevenSeconds) {
  Spawn(R"({"name": "Lane", "children": [{"name": "End", "position": [-30, 0]},
      {"name": "Start", "components": {"StreetVehiclesSpawner": {"_endPoint": "../End", "_isFacingRight": false}}}]})");
  Find<StreetVehiclesSpawner>("Lane/Start")->Init(30);
  const Ref<StreetVehicle> first = Find("Lane")->GetComponentInChildren<StreetVehicle>();
  EXPECT_EQ(first->GetObject().GetLocalScale().x, -1);
  // Half of the eleven seconds brings the vehicle to x 0, with 30 units left to End at -30.
  // Another 5.6 make 11.1 in all, just past the end, and by then the first is gone while others
  // are under way.
  Advance(5.5s);
  EXPECT_NEAR(first->GetObject().GetPosition().x, 0, 0.2f);
  Advance(5.6s);
  EXPECT_FALSE(first);
  EXPECT_GE(Count(Find("Lane")->GetComponentsInChildren<StreetVehicle>()), 2);
}

TEST_F(WorldTest, ResetAsksFirstAndKeepsWhatThePlayerMade) {
  namespace Avatars = AvatarSpineDataManager;
  WriteSave("Regular", "Room");
  WriteSave("Maker", "House");
  Avatars::SaveCharacter(0, {}, {}, {});
  Avatars::SaveCharacter(Avatars::kFirstPremadeID, {}, {}, {});
  Avatars::AddSkinToMakerExcludedRestoreListIfNeeded("Jacket_Jobs/1");
  LoadScene("World");
  int resets = 0;
  WorldResetManager::OnResetWorldDataAction.Add(Find("Hud"), [&] { ++resets; });

  // Answering No must leave everything alone. The count of 1 further down covers both answers,
  // since a reset on No would make it 2.
  Play("tap Hud/Reset\nwait 0.7\ntap Popup/No\nwait 0.7");
  EXPECT_TRUE(HasSave("Regular/Room"));
  Play("tap Hud/Reset\nwait 0.7\ntap Popup/Yes\nwait 0.7");
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(HasSave("Regular/Room"));
  EXPECT_TRUE(HasSave("Maker/House"));
  EXPECT_TRUE(Avatars::TryLoadAvatarSpineData(0));
  EXPECT_FALSE(Avatars::TryLoadAvatarSpineData(Avatars::kFirstPremadeID)->SkinsData.empty());
  EXPECT_TRUE(Avatars::GetMakerExcludedSkinNamesToRestore().empty());
}

TEST_F(WorldTest, AfterAResetAPlaceAndItsPeopleAreAsTheyStarted) {
  const std::string room = "Level_GirlsRoom_Z1B1L2";
  LoadScene(room);
  Advance(1s);
  const Vector2 start = Find("Bunny")->GetPosition();
  Play("drag Bunny WindowSeat/Surface\nwait 1\ndrag Luna RightToadstool/Seat\nwait 1\nexpect Seat/Luna");
  // Without this the last check would also pass if the drag had never moved the bunny.
  ASSERT_GT(Distance(Find("Bunny")->GetPosition(), start), 1);
  TapToReach("BackButton", "World");
  Play("tap Hud/Reset\nwait 0.7\ntap Popup/Yes\nwait 0.7");
  LoadScene(room);
  Play("wait 1\nexpect Luna\nexpect-not Seat/Luna");
  EXPECT_THAT(Find("Bunny")->GetPosition(), IsNear(start, 0.01f));
}

TEST_F(WorldTest, AResetWipesWhatWasPaintedInThePlacesAndForgetsItsPictures) {
  const auto isPainted = [] {
    return std::ranges::any_of(FileManager::instance->GetFilesList(), [](const std::string& name) {
      return name.find("/Regular/PaintedTextures/") != std::string::npos;
    });
  };
  LoadScene("Level_Classroom_L11");
  Play("wait 1\nshow Board\ndrag TeacherDesk/Surface/Brush Board\nwait 1");
  TapToReach("BackButton", "World");
  // Leaving the level has put the painting on disk; if not, the reset would have nothing to wipe
  // and the check after it would prove nothing.
  ASSERT_TRUE(isPainted());
  Play("tap Hud/Reset\nwait 0.7\ntap Popup/Yes\nwait 0.7");
  EXPECT_FALSE(isPainted());
  LoadScene("Level_Classroom_L11");
  Advance(1s);
}

TEST_F(WorldTest, TheMapHasALotForEveryBuildingThatItLacksAndForThePlots) {
  constexpr int kUnusedTypes = 2;  // None, and the old station.
  constexpr int kPlots = 5;
  constexpr float kBuildingWidth = 4;
  LoadScene("World");
  std::vector<Ref<SceneObject>> sites = Find("Buildings")->GetChildren();
  for (const Ref<SceneObject>& plot : Find("Plots")->GetChildren()) sites.push_back(plot);
  EXPECT_GE(Count(sites), Count(EnumValues<WorldBuildingType>()) - kUnusedTypes + kPlots);
  for (const Ref<SceneObject>& site : sites) {
    const Vector2 place = site->GetPosition();
    EXPECT_LE(std::abs(place.x) + kBuildingWidth / 2, GameCamera::Current->GetScrollBounds().GetMax().x);
    // A site is at distance 0 from itself, so a count of exactly 1 means that no other stands
    // closer than a building's width. Two sites 3 apart would each count 2.
    const auto isInTheWay = [&](const auto& other) { return Distance(other->GetPosition(), place) < kBuildingWidth; };
    EXPECT_EQ(std::ranges::count_if(sites, isInTheWay), 1) << site->GetPath();
  }
}

TEST_F(WorldTest, OnlyBuildingsFromAnUpdateAreBadgedUntilEntered) {
  LoadScene("World");
  EXPECT_FALSE(Find("GirlsHouse/Badge")->IsActiveSelf());
  EXPECT_FALSE(InteractionHistoryManager::ShouldShowNewIconInHome());
  InteractionHistoryManager::SaveDataIfNeeded();
  // Replaces the history with one of build 1 that knows only buildings 0 and 5. By the checks
  // below Lake is one of them, while GirlsHouse and TrainStation are not.
  Files().Write("Wenzo_World_InteractionHistory",
                R"({"gameBuildNumber":1,"lastHomeNewIconBuildingsCount":2,"buildingIdsAtFirstOpen":[0,5]})");
  Relaunch();
  StoredSettings::SetInt("Tavro_Home_DidClickPlayOnce", 1);
  LoadScene("Home");
  Play("expect Play/Badge");
  TapToReach("Play", "World");
  Play("expect GirlsHouse/Badge\nexpect-not Lake/Badge");
  TapToReach("GirlsHouse", "Level_GirlsLivingRoom_Z1B1L1");
  Pause();
  Relaunch();
  // The sign on the title screen goes once the map has been opened, although TrainStation is still
  // badged there: the two are kept apart.
  EXPECT_FALSE(InteractionHistoryManager::ShouldShowNewIconInHome());
  LoadScene("World");
  Play("expect-not GirlsHouse/Badge\nexpect TrainStation/Badge");
}

TEST_F(WorldTest, AnotherPressKeepsTheStoreBadgeUp) {
  LoadScene("Home");
  // The presses come at 0 and 2 seconds. The badge is still up at 4 and gone at 5.5, so it lasts
  // less than 3.5 after a press, and without a fresh start at the second press it would have gone
  // before 4.
  Play(
      "expect-not StoreBadge\ntap Store\nwait 2\ntap Store\nwait 2\nexpect StoreBadge\nwait 1.5\nexpect-not "
      "StoreBadge");
}

TEST_F(WorldTest, DeletingAHouseTakesItsSavesAlong) {
  // Saving house a twice must list it once, in the place it first had.
  for (const char* id : {"a", "b", "a"})
    Houses::SaveMakerHouseData(id, kStreet, WorldMakerBuildingType::B2, {{3, LevelType::Cabin_Z2B5L1}});
  EXPECT_EQ(StoredSettings::GetString("WorldMakerStreetData_S1"), R"({"MakerHouseIDs":["a","b"]})");
  EXPECT_EQ(StoredSettings::GetString("WorldMakerHouseData_a"),
            R"({"ID":"a","StreetType":1,"BuildingType":2,"MakerLevelsData":[{"ID":3,"LevelType":7}]})");
  const std::string save = "Level_Cabin_Z2B5L1_0CC175B9C0F1B6A831C399E2697726613";
  WriteSave("Maker", save);
  StoredSettings::SetString(std::string(LevelCharacterData::LIST_KEY), R"({"ids":[7,8]})");
  LevelCharacterData{.characterId = 7, .sceneGuid = "guest", .gameSceneId = save}.Save();
  LevelCharacterData{.characterId = 8, .sceneGuid = "neighbour", .gameSceneId = "Level_Cabin_Z2B5L1"}.Save();

  // With the wrong street nothing may be deleted, or the next call would find no house a.
  EXPECT_FALSE(Houses::TryDeleteMakerHouseData(WorldMakerStreetType::None, "a"));
  EXPECT_TRUE(Houses::TryDeleteMakerHouseData(kStreet, "a"));
  EXPECT_FALSE(HasSave("Maker/" + save));
  // Whoever was left in its rooms is back in the phone; others stay where they are.
  EXPECT_EQ(LevelCharacterData::TryGetData(7)->gameSceneId, "");
  EXPECT_EQ(LevelCharacterData::TryGetData(7)->sceneGuid, "guest");
  EXPECT_EQ(LevelCharacterData::TryGetData(8)->gameSceneId, "Level_Cabin_Z2B5L1");
  EXPECT_FALSE(Houses::TryLoadMakerHouseData(kStreet, "a", true));
  EXPECT_TRUE(Houses::TryLoadMakerHouseData(kStreet, "b", true));
  Houses::DeleteAllMakerData();
  EXPECT_FALSE(Houses::TryLoadMakerHouseData(kStreet, "b", false));
}

TEST_F(WorldTest, APlotShowsItsHouseAndLeadsToTheStreet) {
  AddScene("Street", "{}");
  AddScene("Plots", R"({"children": [{"from": "Core/GameCamera"},
      {"name": "Plot", "shape": {"box": [2, 2]},
       "components": {"PDSceneObject": {}, "WorldStreetEntry": {"_house": "House", "_nightLight": "Light"}},
       "children": [{"name": "House", "components": {"SpriteRenderer": {}}},
                    {"name": "Light", "components": {"SpriteRenderer": {}, "NightLightsManager": {}}}]}]})");
  LoadScene("Plots");
  TapToReach("Plot", "Street");
  EXPECT_TRUE(*Houses::IsCurrentlyBuilding);

  // After the visit CurrentMakerHouseID holds the id of this plot, so the house is saved where the
  // plot looks for it when the scene loads again.
  Houses::SaveMakerHouseData(*Houses::CurrentMakerHouseID, kStreet, WorldMakerBuildingType::B2, {});
  LoadScene("Plots");
  EXPECT_EQ(Find<SpriteRenderer>("Plot/Light")->GetSprite()->GetName(), "Zone_01_HMB2_NM");
  TapToReach("@0,2", "Street");
  EXPECT_FALSE(*Houses::IsCurrentlyBuilding);
}

TEST_F(WorldTest, TheStairsOfAHouseChooseTheNextFloorsSaveOnlyWhenTheyAreTaken) {
  constexpr std::string_view kStairs =
      R"({"shape": {"circle": 1}, "components": {"LevelMakerSwitcher": {"_directionType": "Up", "_levelType": "DEPRECATED_Maker_Loft"}}})";
  Houses::SetCurrentMakerHouseData("a", kStreet);
  *Houses::CurrentMakerLevelID = 1;
  *GameSceneManager::CurrentSceneSuffix = "kept";
  Spawn(kStairs);
  GameSceneManager::LoadScene(kEmptyScene);
  EXPECT_EQ(*GameSceneManager::CurrentSceneSuffix, "kept") << "leaving another way keeps the floor";
  ASSERT_TRUE(AdvanceUntil([] { return !GameSceneManager::IsLeavingScene(); }));

  Spawn(kStairs).GetComponent<LevelMakerSwitcher>()->LoadScene();
  // Up from level 1 is level 2, and only using the stairs puts that floor's suffix in place.
  EXPECT_EQ(*GameSceneManager::CurrentSceneSuffix, Houses::GetUniqueMakerLevelSceneIDSuffix("a", 2));
}

}  // namespace
}  // namespace game
