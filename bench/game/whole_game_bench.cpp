// The shipped game, on the services that the program gives it, at 1280x720.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "app/backends.h"
#include "app/command_line.h"
#include "app/scene_route.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/surface.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/maker/items/level_maker_item.h"
#include "game/world/street/world_maker_data_manager.h"
#include "platform/ffmpeg/ffmpeg_decoder.h"
#include "platform/gl/offscreen_device.h"
#include "support/memory_parts.h"
#include "support/scratch_game.h"

namespace {

using namespace game;
using bench::DiscardingDevice;
using bench::ScratchProfile;
using platform::OffscreenDevice;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::string_view kBareLevel = "BareLevel";
/// It goes on to the next scene by itself after 5 seconds.
constexpr std::string_view kSplash = "CompanySplash";
constexpr int kSplashFrames = 4 * Time::kFramesPerSecond;
constexpr std::string_view kMakerRoom = "Level_DEPRECATED_Maker_ModernHouse";
constexpr int kMakerRoomPieces = 150;
constexpr int kFirstPremade = 100'000;
constexpr int kPremades = 16;

class Game {
 public:
  enum class Drawing { Discarded, Real };

  explicit Game(Drawing drawing) : _app({.contentFolders = {Content::BesideProgram()}, .seed = 1}) {
    Log::SetSink([](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", message);
    });
    app::ProvideBackends({.profile = _profile.GetPath(), .isHeadless = true});
    Services::Provide<VideoDecoder, platform::FfmpegDecoder>();
    if (drawing == Drawing::Real) {
      Services::Provide<RenderDevice, OffscreenDevice>(OffscreenDevice::Frames::All);
    } else {
      Services::Provide<RenderDevice, DiscardingDevice>();
    }
    Content::AddFile(fmt::format("scenes/{}.json", kBareLevel), R"({"from": "Level/Place"})");
    Scenes::Load(0);
    while (Scenes::GetActive().GetName() != kSplash) Step();
  }

  void Step(int frames = 1) {
    while (frames-- > 0) _app.Step();
  }

  /// Until the loading screen has gone, which is when a player can start.
  void GoTo(std::string_view scene) {
    GameSceneManager::LoadScene(scene);
    while (GameSceneManager::IsLeavingScene() || LoadingScreenManager::Instance->IsScreenShown()) Step();
  }

  /// The living room of a house on the street, with that many pieces of furniture of every category all over it.
  void FillMakerRoom(int pieces) {
    namespace Houses = WorldMakerDataManager;
    Houses::SetCurrentMakerHouseData("bench", WorldMakerStreetType::S1);
    *Houses::CurrentMakerBuildingType = WorldMakerBuildingType::B1;
    *Houses::CurrentMakerLevelID = 1;
    *GameSceneManager::CurrentSceneSuffix = Houses::GetUniqueMakerLevelSceneIDSuffix("bench", 1);
    GoTo(kMakerRoom);
    const std::vector<Ref<PDPrefab>> furniture = ListSpawnable("LevelMaker/Items");
    const auto anywhere = [] { return Vector2(Random::Range(-11.0f, 11.0f), Random::Range(-4.5f, 4.5f)); };
    for (int i = 0; Count(*LevelMakerItem::List) < pieces; ++i) {
      PDUtils::Spawn(furniture[i % furniture.size()], anywhere());
    }
    Step(Time::kFramesPerSecond);
  }

  /// That many items all over the floor, of which one in twenty is a character. Gives the last, which hangs mid-view.
  LevelItem& FillBareLevel(int items) {
    GoTo(kBareLevel);
    const auto anywhere = [] { return Vector2(Random::Range(-17.0f, 17.0f), Random::Range(-4.8f, -2.3f)); };
    const int characters = items * LevelManager::MAX_CHARACTERS / LevelManager::MAX_ITEMS;
    for (int i = 0; i < characters; ++i) LevelUtils::SpawnCharacter(AddAvatar(i), anywhere());

    const std::vector<Ref<PDPrefab>> toys = ListSpawnable("Toys");
    for (int i = characters + 1; i < items; ++i) PDUtils::Spawn(toys[i % toys.size()], anywhere());
    LevelItem& last = *PDUtils::Spawn(Templates::Load<PDPrefab>("Toys/StarBlock"))->GetComponent<LevelItem>();
    Step(Time::kFramesPerSecond);
    return last;
  }

 private:
  /// What a player can have in a level, of the folder: some templates there are parts of others, such as a camera's
  /// flash, and cannot stand alone.
  static std::vector<Ref<PDPrefab>> ListSpawnable(std::string_view folder) {
    std::vector<Ref<PDPrefab>> spawnable;
    for (const std::string& path : Templates::List(folder)) {
      if (Ref<PDPrefab> prefab = Templates::Load<PDPrefab>(path)) spawnable.push_back(std::move(prefab));
    }
    return spawnable;
  }

  /// A player's avatar that looks like one of the premade ones.
  static int AddAvatar(int id) {
    const auto keyOf = [](int avatar) { return fmt::format("AvatarSpineData_{}", avatar); };
    StoredSettings::SetString(keyOf(id), StoredSettings::GetString(keyOf(kFirstPremade + id % kPremades)));
    return id;
  }

  ScratchProfile _profile;
  App _app;
};

double GetResidentMegabytes() {
  size_t total = 0;
  size_t resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return static_cast<double>(resident * getpagesize()) / 1e6;
}

/// The shipped scenes whose names pass the test, sorted.
template <typename Test>
std::vector<std::string> ListScenes(Test test) {
  std::vector<std::string> scenes;
  for (const auto& file : std::filesystem::directory_iterator(Content::BesideProgram() / "scenes")) {
    if (test(file.path().stem().string())) scenes.push_back(file.path().stem());
  }
  std::ranges::sort(scenes);
  return scenes;
}

bool IsLevel(std::string_view scene) { return scene.starts_with("Level_"); }

std::vector<std::string> ListLevels() { return ListScenes(IsLevel); }

/// All but the levels and the first, which only starts the managers and leaves itself.
std::vector<std::string> ListOtherPlaces() {
  return ListScenes([](std::string_view scene) { return !IsLevel(scene) && scene != "Start"; });
}

void AtATenthAndFull(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(LevelManager::MAX_ITEMS / 10)->Arg(LevelManager::MAX_ITEMS)->Unit(benchmark::kMillisecond);
}

void GameDraggedFrame(benchmark::State& state) {
  Game game(Game::Drawing::Discarded);
  const LevelItem& item = game.FillBareLevel(static_cast<int>(state.range(0)));
  const Vector2 grip = item.GetMyCShape()->GetTouchPoint().value();
  float aside = 100;
  const auto frame = [&] {
    Input::Feed().Move(0, grip + Vector2(aside = -aside, 0));
    game.Step();
  };
  Input::Feed().Press(0, grip);
  game.Step();
  frame();
  if (!item.IsDragging()) return state.SkipWithError("the toy was not picked up");
  for ([[maybe_unused]] auto _ : state) frame();
  // The screens of the screen cameras in view film the level too, each a view of its own.
  state.counters["views"] = static_cast<double>(Camera::GetAll().size());
}
BENCHMARK(GameDraggedFrame)->Apply(AtATenthAndFull);

/// From the release, in the air or in the thick of the others, to the start of the fall.
void GameDrop(benchmark::State& state) {
  Game game(Game::Drawing::Discarded);
  LevelItem& item = game.FillBareLevel(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    item.CancelAllTweens();
    item.DetachFromParentIfExists();
    item.GetObject().SetPosition({Random::Range(-6.0f, 6.0f), Random::Range(-4.5f, 3.0f)});
    game.Step();
    state.ResumeTiming();
    item.OnEndDrag({});
  }
}
BENCHMARK(GameDrop)->Apply(AtATenthAndFull)->Iterations(500);

/// The frame that reads the scene and its save, and brings the level to life.
void GameLoad(benchmark::State& state) {
  Game game(Game::Drawing::Discarded);
  game.FillBareLevel(static_cast<int>(state.range(0)));
  PersistentDataManager::Instance->SaveProgress();
  Content::AddFile("scenes/Nothing.json", "{}");
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    Scenes::Load("Nothing");
    game.Step();
    state.ResumeTiming();
    Scenes::Load(kBareLevel);
    game.Step();
  }
  state.counters["items"] = Count(LevelItem::LevelItemListIncludeInactive);
}
BENCHMARK(GameLoad)->Apply(AtATenthAndFull)->Iterations(10);

void GameSaveText(benchmark::State& state) {
  Game game(Game::Drawing::Discarded);
  game.FillBareLevel(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(PersistentDataManager::Instance->GetSceneText());
}
BENCHMARK(GameSaveText)->Apply(AtATenthAndFull);

/// Each iteration is a frame, while the view pans from the left end to the right; reports the slowest frame, the most
/// draw calls and the most memory.
void PanAcross(benchmark::State& state, Game& game) {
  GameCamera* camera = GameCamera::Current.Get();
  int frame = 0;
  int mostDrawCalls = 0;
  double mostMegabytes = 0;
  Milliseconds slowest{};
  int slowestFrame = 0;
  Milliseconds slowestOnTheMainThread{};
  Milliseconds mainThreadInSlowest{};
  double pixels = 0;
  for ([[maybe_unused]] auto _ : state) {
    const float progress = static_cast<float>(frame++) / static_cast<float>(state.max_iterations);
    if (camera) camera->FocusOnXPosition(Lerp(camera->GetXLeftLimit(), camera->GetXRightLimit(), progress));
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds startOnTheMainThread = bench::ThreadTime();
    game.Step();
    const Milliseconds onTheMainThread = bench::ThreadTime() - startOnTheMainThread;
    slowestOnTheMainThread = std::max(slowestOnTheMainThread, onTheMainThread);
    if (const Milliseconds took = std::chrono::steady_clock::now() - start; took > slowest) {
      slowest = took;
      slowestFrame = frame;
      mainThreadInSlowest = onTheMainThread;
    }
    mostDrawCalls = std::max(mostDrawCalls, Graphics::GetStatistics().drawCalls);
    pixels += Graphics::GetStatistics().pixels;
    mostMegabytes = std::max(mostMegabytes, GetResidentMegabytes());
  }
  state.counters["slowest_ms"] = slowest.count();
  state.counters["slowest_frame"] = slowestFrame;
  // Which tells a frame that the main thread held up from one that waited for the driver's threads.
  state.counters["main_thread_in_slowest_ms"] = mainThreadInSlowest.count();
  state.counters["slowest_main_thread_ms"] = slowestOnTheMainThread.count();
  state.counters["most_draw_calls"] = mostDrawCalls;
  // A frame's time on a software renderer follows what it writes: how many times the screen's pixels, in the mean.
  const Vector2Int screen = Screen::GetSize();
  state.counters["screens_written"] = pixels / std::max<int64_t>(state.iterations(), 1) / (screen.x * screen.y);
  state.counters["most_resident_MB"] = mostMegabytes;
}

/// Pans from one end of the level to the other. Run one of these alone for a true figure of its memory.
void GameLevelFrame(benchmark::State& state, const std::string& level) {
  Game game(Game::Drawing::Real);
  game.GoTo(level);
  GameCamera& camera = *GameCamera::Current;
  // No gesture takes the view across a level in one frame, so it is put at the left end before the pan is timed.
  camera.FocusOnXPosition(camera.GetXLeftLimit());
  game.Step(2);
  PanAcross(state, game);
}

/// The frames of a place that is not a level, such as Home, the map or the street: panned from end to end where the
/// view can pan, and otherwise as it stands. The company's splash is timed as the program starts it, and the screens
/// that open over the current scene are opened over Home, as their tabs there do.
void GameSceneFrame(benchmark::State& state, const std::string& scene) {
  Game game(Game::Drawing::Real);
  const bool isOverlay = app::IsOverlayScene(scene);
  if (isOverlay) {
    game.GoTo("Home");
    app::GoToScene(scene);
    while (!Scenes::FindLoaded(scene)) game.Step();
  } else if (scene != kSplash) {
    game.GoTo(scene);
  }
  if (GameCamera* camera = GameCamera::Current.Get()) camera->FocusOnXPosition(camera->GetXLeftLimit());
  game.Step(2);
  PanAcross(state, game);
  const bool isShown = isOverlay ? bool(Scenes::FindLoaded(scene)) : Scenes::GetActive().GetName() == scene;
  if (!isShown) state.SkipWithError("the scene went on to another");
}

/// Registers one benchmark a scene, named after it, timed in milliseconds.
template <typename Function>
std::vector<benchmark::internal::Benchmark*> RegisterPerLevel(const std::string& name, Function function,
                                                              const std::vector<std::string>& scenes = ListLevels()) {
  std::vector<benchmark::internal::Benchmark*> registered;
  for (const std::string& level : scenes) {
    registered.push_back(
        benchmark::RegisterBenchmark((name + "/" + level).c_str(), function, level)->Unit(benchmark::kMillisecond));
  }
  return registered;
}

[[maybe_unused]] const bool kLevelsRegistered = [] {
  for (auto* benchmark : RegisterPerLevel("GameLevelFrame", &GameLevelFrame)) benchmark->UseRealTime()->Iterations(300);
  for (const std::string& scene : ListOtherPlaces()) {
    benchmark::RegisterBenchmark(("GameSceneFrame/" + scene).c_str(), &GameSceneFrame, scene)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(scene == kSplash ? kSplashFrames : 300);
  }
  return true;
}();

/// Right after the loading screen, the view leaps to one end of the level, and then to the other: the frames that
/// have the most to show for the first time.
void GameLevelJump(benchmark::State& state, const std::string& level) {
  for ([[maybe_unused]] auto _ : state) {
    Game game(Game::Drawing::Real);
    game.GoTo(level);
    GameCamera& camera = *GameCamera::Current;
    game.Step(2);
    Milliseconds slowest{};
    Milliseconds settled{};
    int mostDrawCalls = 0;
    for (const float end : {camera.GetXLeftLimit(), camera.GetXRightLimit()}) {
      camera.FocusOnXPosition(end);
      auto start = std::chrono::steady_clock::now();
      game.Step();
      slowest = std::max<Milliseconds>(slowest, std::chrono::steady_clock::now() - start);
      mostDrawCalls = std::max(mostDrawCalls, Graphics::GetStatistics().drawCalls);
      start = std::chrono::steady_clock::now();
      game.Step(Time::kFramesPerSecond / 2);
      settled += (std::chrono::steady_clock::now() - start) / Time::kFramesPerSecond;
    }
    state.SetIterationTime(std::chrono::duration<double>(slowest).count());
    state.counters["most_draw_calls"] = mostDrawCalls;
    // The mean frame once there, against which the machine's load can be told from the leap's own cost.
    state.counters["settled_ms"] = settled.count();
  }
}

[[maybe_unused]] const bool kJumpsRegistered = [] {
  for (auto* benchmark : RegisterPerLevel("GameLevelJump", &GameLevelJump)) benchmark->UseManualTime()->Iterations(1);
  return true;
}();

/// A furnished room: its frames while the view pans from end to end, and then its load from its save.
void GameMakerRoomFrame(benchmark::State& state) {
  Game game(Game::Drawing::Real);
  game.FillMakerRoom(kMakerRoomPieces);
  PanAcross(state, game);
  state.counters["pieces"] = Count(*LevelMakerItem::List);
}
BENCHMARK(GameMakerRoomFrame)->UseRealTime()->Iterations(300)->Unit(benchmark::kMillisecond);

void GameMakerRoomLoad(benchmark::State& state) {
  Game game(Game::Drawing::Discarded);
  game.FillMakerRoom(kMakerRoomPieces);
  PersistentDataManager::Instance->SaveProgress();
  Content::AddFile("scenes/Nothing.json", "{}");
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    Scenes::Load("Nothing");
    game.Step();
    state.ResumeTiming();
    Scenes::Load(kMakerRoom);
    game.Step();
  }
  state.counters["pieces"] = Count(*LevelMakerItem::List);
}
BENCHMARK(GameMakerRoomLoad)->Iterations(10)->Unit(benchmark::kMillisecond);

/// Round and round all levels. By the tenth change ten of them have been seen; the last change ends in the same one
/// as the tenth, and comes from the same one.
void GameMemoryOverSceneChanges(benchmark::State& state) {
  constexpr int kSettledAfter = 10;
  Game game(Game::Drawing::Real);
  Screen::SetSize({320, 180});
  const std::vector<std::string> levels = ListLevels();
  // After the tenth change the round steps back that many places, so that the last two go where the ninth and the
  // tenth went. A place entered from itself keeps what its last visit drew, which one entered from another has not.
  const size_t stepBack = static_cast<size_t>(state.max_iterations - kSettledAfter) % levels.size();
  int changes = 0;
  MemoryParts settled;
  for ([[maybe_unused]] auto _ : state) {
    const auto change = static_cast<size_t>(++changes);
    game.GoTo(levels[(changes > kSettledAfter ? change + levels.size() - stepBack : change) % levels.size()]);
    if (changes == kSettledAfter) settled = MemoryParts::Now();
  }
  const MemoryParts now = MemoryParts::Now();
  state.counters["resident_MB"] = now.resident;
  state.counters["growth_percent"] = (now.resident / settled.resident - 1) * 100;
  // Where the growth lies: the allocator's blocks in use (with the driver's textures and what it compiles), its free
  // room in the main heap and in those of the renderer's and the workers' threads, which is resident only until it
  // is given back, and the mappings that the driver makes itself: its compiled code and the rest.
  state.counters["heap_in_use_growth_MB"] = now.heapInUse - settled.heapInUse;
  state.counters["main_heap_free_growth_MB"] = now.mainArenaFree - settled.mainArenaFree;
  state.counters["thread_heaps_free_growth_MB"] = now.otherArenasFree - settled.otherArenasFree;
  const auto growthOf = [&](const std::string& kind) { return now.GetMapped(kind) - settled.GetMapped(kind); };
  state.counters["heaps_resident_growth_MB"] = growthOf("heap") + growthOf("arenas");
  state.counters["compiled_code_growth_MB"] = growthOf("code");
  state.counters["other_anonymous_growth_MB"] = growthOf("anonymous");
}
BENCHMARK(GameMemoryOverSceneChanges)->Iterations(200)->Unit(benchmark::kMillisecond);

/// The whole program: it starts, draws its first frame, and ends.
void GameLaunch(benchmark::State& state) {
  const ScratchProfile profile;
  std::filesystem::create_directories(profile.GetPath());
  std::ofstream(profile.GetPath() / "script.txt") << "shot first.png\n";
  const std::string command = fmt::format("cd '{}' && '{}' --headless --profile . --script script.txt 2>/dev/null",
                                          profile.GetPath().string(), Content::BesideProgram("tavro").string());
  for ([[maybe_unused]] auto _ : state) {
    if (std::system(command.c_str()) != 0) return state.SkipWithError("the program failed");
  }
}
BENCHMARK(GameLaunch)->UseRealTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
