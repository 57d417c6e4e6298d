#pragma once

#include "game/core/flow/game_scene_manager.h"
#include "game/world/street/world_maker_data_manager.h"
#include "support/level_test.h"

namespace testing_support {

/// The rooms of the houses on the player's street, opened as the street opens them.
class HouseRoomTest : public LevelTest {
 public:
  static constexpr std::string_view kLivingRoom = "Level_DEPRECATED_Maker_ModernHouse";

  /// A square panel of wall, on which a square texture repeats twice each way.
  static constexpr std::string_view kPanel = R"({
    "name": "SquarePanel", "shape": { "box": [3, 3] },
    "components": {
      "MeshRenderer": {},
      "Flat3DPlane": { "size": [3, 3], "cameraDistance": 1, "texture": "LevelMaker/WallTextures/Leaves", "textureScale": [2, 2] },
      "LevelMakerTexturedPlane": { "_planeType": "Wall", "_cShape": ".", "_plane": ".", "_frontPlane": "Front",
                                   "_textureBasePath": "LevelMaker/WallTextures/" } },
    "children": [{ "name": "Front", "active": false, "components": { "MeshRenderer": {}, "Flat3DPlane": {} } }] })";

 protected:
  /// Opens the room of that slot of a house on the first street. The room that is left is saved under its own name.
  void EnterHouseRoom(std::string_view scene = kLivingRoom, const std::string& house = "house-a",
                      game::WorldMakerBuildingType building = game::WorldMakerBuildingType::B1, int slot = 1) {
    namespace Houses = game::WorldMakerDataManager;
    GoTo(kEmptyScene);
    Houses::SetCurrentMakerHouseData(house, game::WorldMakerStreetType::S1);
    *Houses::CurrentMakerBuildingType = building;
    *Houses::CurrentMakerLevelID = slot;
    *game::GameSceneManager::CurrentSceneSuffix = Houses::GetUniqueMakerLevelSceneIDSuffix(house, slot);
    GoTo(scene);
  }
};

}  // namespace testing_support
