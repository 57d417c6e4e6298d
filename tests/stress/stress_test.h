#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/scene_route.h"
#include "engine/scene/content.h"
#include "support/house_room_test.h"

namespace testing_support {

/// Damages JSON texts: byte by byte at times, but mostly in ways that still parse, as those reach the game's own code.
class Mutator {
 public:
  Mutator(RandomStream& random, const std::filesystem::path& outsideFile) : _random(random) {
    std::string climb;
    for (int i = 0; i < 12; ++i) climb += "../";
    _oddValues = {nullptr,
                  true,
                  0,
                  -1,
                  999,
                  INT32_MAX,
                  INT32_MIN,
                  INT64_MAX,
                  1e30,
                  -1e30,
                  1e-30,
                  "",
                  "junk",
                  Json::array(),
                  Json::object(),
                  outsideFile.string(),
                  climb + outsideFile.string()};
  }

  /// Changes something, always.
  std::string Mutate(std::string text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_structured() || Chance(0.1f)) return MutateBytes(std::move(text));
    for (int changes = _random.Range(1, 12); changes > 0; --changes) MutateSomewhereIn(json);
    return WriteJson(json);
  }

  /// Cuts the text short, or changes one byte of it.
  std::string MutateBytes(std::string text) {
    if (text.empty()) return "\xff";
    const int at = _random.Range(0, Count(text));
    if (Chance(0.5f)) return text.substr(0, at);
    text[at] = static_cast<char>(_random.Range(0, 256));
    return text;
  }

 private:
  bool Chance(float share) { return _random.Value() < share; }

  void MutateSomewhereIn(Json& json) {
    if (json.is_string() && json.get_ref<std::string&>().starts_with('{') && Chance(0.95f)) {
      json = Mutate(json.get<std::string>());
    } else if (json.is_structured() && !json.empty() && Chance(0.95f)) {
      const auto part = std::next(json.begin(), _random.Range(0, Count(json)));
      // Guids are names of members. Seen as values, they tie objects to the wrong parents, and in rings.
      if (json.is_object() && part.key().size() >= 32) _guids.push_back(part.key());
      Chance(0.05f) ? void(json.erase(part)) : MutateSomewhereIn(*part);
    } else if (json.is_string() && !_guids.empty() && Chance(0.5f)) {
      json = _guids[_random.Range(0, Count(_guids))];
    } else {
      json = _oddValues[_random.Range(0, Count(_oddValues))];
    }
  }

  RandomStream& _random;
  std::vector<Json> _oddValues;
  std::vector<std::string> _guids;
};

/// Starts a program of the game on the profile, headless, in `scene`: it plays the script `before`, then `after`, and
/// this returns as `after` begins. `environment` goes before the command, as `NAME='VALUE' ...`.
inline pid_t StartGame(const std::filesystem::path& profile, std::string_view program, std::string_view scene,
                       std::string_view before, std::string_view after, int seed, std::string_view environment = "") {
  const std::filesystem::path marker = profile / "reached.json";
  std::filesystem::remove(marker);
  std::ofstream(profile / "script.txt") << fmt::format("scene {}\n{}\ndump reached.json\n{}", scene, before, after);
  std::string command =
      fmt::format("cd '{}' && {} exec '{}' --headless --size 480x270 --profile . --script script.txt --seed {} 2>log",
                  profile.string(), environment, Content::BesideProgram(program).string(), seed);
  char shell[] = "sh";
  char option[] = "-c";
  char* const arguments[] = {shell, option, command.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, shell, nullptr, nullptr, arguments, environ) != 0)
    throw std::runtime_error("there is no shell");
  while (!std::filesystem::exists(marker)) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::ostringstream log;
      log << std::ifstream(profile / "log").rdbuf();
      throw std::runtime_error(log.str());
    }
    std::this_thread::sleep_for(2ms);
  }
  return pid;
}

/// Ends a program from outside, and gives its status as `waitpid` has it.
inline int EndGame(pid_t pid, int signal) {
  int status = 0;
  kill(pid, signal);
  waitpid(pid, &status, 0);
  return status;
}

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

  /// Goes to a scene as the game goes there. The framework's screens load over Home, as its tabs open them.
  void Open(const std::string& scene) {
    if (!app::IsOverlayScene(scene)) return GoTo(scene);
    GoTo("Home");
    app::GoToScene(scene);
    if (!AdvanceUntil([&] { return bool(Scenes::FindLoaded(scene)); })) {
      std::string loaded;
      for (const Ref<Scene>& open : Scenes::GetLoaded()) loaded += open->GetName() + " ";
      ADD_FAILURE() << scene << " did not open over " << loaded << testing::PrintToString(TakeErrors());
    }
    Advance(0.5s);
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
