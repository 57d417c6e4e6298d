#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/scene/content.h"
#include "support/house_room_test.h"

namespace testing_support {

/// The shipped game under rough treatment. `./check stress` runs these at length; any other run has a short round.
class StressTest : public HouseRoomTest {
 protected:
  static constexpr std::string_view kRoom = "Level_GirlsRoom_Z1B1L2";

  static int Rounds(int shortRun, int longRun) { return std::getenv("TAVRO_STRESS") ? longRun : shortRun; }

  /// `TAVRO_STRESS_SEED` plays a different game; 7 otherwise, so that a run repeats the last.
  static uint64_t Seed() {
    const char* seed = std::getenv("TAVRO_STRESS_SEED");
    return seed && *seed ? std::strtoull(seed, nullptr, 10) : 7;
  }

  /// Every scene that a child can reach and play in.
  static std::vector<std::string> ListPlayScenes() {
    std::vector<std::string> scenes = Content::ListNames("scenes", "", ".json");
    std::erase_if(scenes, [](const std::string& name) {
      return !name.starts_with("Level_") && name != "Home" && name != "World" && name != "AvatarMakerLobby";
    });
    return scenes;
  }

  /// The play scenes, and the street and the screens around the game, that a child reaches from the map and from Home.
  static std::vector<std::string> ListAllScenes() {
    std::vector<std::string> scenes = ListPlayScenes();
    for (const char* scene : {"Street", "AvatarMaker", "Feed", "Library", "MyGames", "ForParents"}) {
      scenes.emplace_back(scene);
    }
    return scenes;
  }

  /// The files that hold the scenes' saves and the things on their way between scenes, sorted.
  std::vector<std::filesystem::path> ListSaves() const {
    std::vector<std::filesystem::path> saves;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GetProfile())) {
      const bool isSave = entry.path().string().find("/PersistantData/") != std::string::npos;
      if (isSave && entry.is_regular_file() && !entry.path().has_extension() &&
          !entry.path().filename().string().starts_with('.')) {
        saves.push_back(entry.path());
      }
    }
    std::ranges::sort(saves);
    return saves;
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  }

  RandomStream _random{Seed()};
};

}  // namespace testing_support
