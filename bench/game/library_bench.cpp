// The library screen of the shipped game, at 1280x720 on the software renderer, with a catalogue of 100 games.

#include <benchmark/benchmark.h>

#include "app/backends.h"
#include "app/command_line.h"
#include "engine/render/graphics.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "engine/ui/controls/scroll_view.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "platform/ffmpeg/ffmpeg_decoder.h"
#include "platform/gl/offscreen_device.h"
#include "support/scratch_game.h"

namespace {

using namespace mivo;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kGames = 100;
constexpr Milliseconds kFrameLimit{16};
constexpr int kGamesPerRow = 10;
constexpr std::string_view kLooks[] = {"Regular", "Round", "RegularBig", "CoverPhoto", "Numbered"};

/// The shipped catalogue, its plain games copied under new ids until there are a hundred, in rows of ten. A new one
/// rather than a copy, which would keep the shipped one's lookups; the home screen has used them by now.
void FillCatalogue() {
  const Shared<LibraryData> shipped = LibraryDataManager::Instance->CurrentLibraryData;
  auto catalogue = MakeShared<LibraryData>();
  catalogue->localizationTexts = shipped->localizationTexts;
  catalogue->dateModified = shipped->dateModified;
  catalogue->regularStructure = MakeShared<LibraryRegularStructure>(*shipped->regularStructure);
  catalogue->regularStructure->featured =
      MakeShared<LibraryRegularStructure::Featured>(*shipped->regularStructure->featured);
  std::vector<Shared<LibraryGame>> plain;
  for (const Shared<LibraryGame>& game : shipped->games) {
    if (!game->IsGameBundle()) plain.push_back(game);
  }
  auto& sections = catalogue->regularStructure->sections;
  const LibrarySection first = sections.front();
  sections.clear();
  for (int id = 1; id <= kGames; ++id) {
    auto game = MakeShared<LibraryGame>(*plain[static_cast<size_t>(id) % plain.size()]);
    game->id = id;
    catalogue->games.push_back(game);
    if ((id - 1) % kGamesPerRow == 0) {
      LibrarySection& row = sections.emplace_back(first);
      row.id = id;
      row.type.text = "None";
      row.template_.text = kLooks[sections.size() % std::size(kLooks)];
      row.games = MakeShared<std::vector<int>>();
    }
    sections.back().games->push_back(id);
  }
  catalogue->regularStructure->featured->games = {1};
  catalogue->Init(true);
  LibraryDataManager::Instance->CurrentLibraryData = catalogue;
}

/// Each iteration is a frame while the list scrolls from its top to its end and back; reports the slowest frame, which
/// it was and the main thread's time in it, the slowest in the main thread's time, and how many frames took longer
/// than the limit. The two seconds after the library opens are not timed, and their slowest frame is reported apart.
void LibraryScroll(benchmark::State& state) {
  bench::ScratchProfile profile("tavro-library-bench");
  App app({.contentFolders = {Content::BesideProgram()}, .seed = 1});
  app::ProvideBackends({.profile = profile.GetPath(), .isHeadless = true});
  Services::Provide<VideoDecoder, platform::FfmpegDecoder>();
  Services::Provide<RenderDevice, platform::OffscreenDevice>(platform::OffscreenDevice::Frames::All);
  const auto step = [&app](int frames = 1) {
    while (frames-- > 0) app.Step();
  };
  Scenes::Load(0);
  while (Scenes::GetActive().GetName() != "Home" || game::LoadingScreenManager::Instance->IsScreenShown()) step();
  FillCatalogue();
  LibraryManager::OpenScene();
  while (!LibraryManager::Instance || !LibraryManager::Instance->FeaturedSection()) step();
  Milliseconds slowestOpening{};
  int slowestOpeningFrame = 0;
  for (int frame = 1; frame <= Time::kFramesPerSecond * 2; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    step();
    if (const Milliseconds took = std::chrono::steady_clock::now() - start; took > slowestOpening) {
      slowestOpening = took;
      slowestOpeningFrame = frame;
    }
  }

  ScrollView& list = *LibraryManager::Instance->ScrollRect();
  int frame = 0;
  Milliseconds slowest{};
  int slowestFrame = 0;
  Milliseconds mainThreadInSlowest{};
  Milliseconds slowestOnTheMainThread{};
  int slowFrames = 0;
  int mostDrawCalls = 0;
  for ([[maybe_unused]] auto _ : state) {
    const float progress = static_cast<float>(frame++) / static_cast<float>(state.max_iterations);
    // From the top, where the list opens, down and up again, so that pictures leave, are let go and come back.
    list.SetNormalizedPosition(kVertical, std::abs(1 - 2 * progress));
    const auto start = std::chrono::steady_clock::now();
    const Milliseconds startOnTheMainThread = bench::ThreadTime();
    step();
    const Milliseconds took = std::chrono::steady_clock::now() - start;
    const Milliseconds onTheMainThread = bench::ThreadTime() - startOnTheMainThread;
    if (took > slowest) {
      slowest = took;
      slowestFrame = frame;
      mainThreadInSlowest = onTheMainThread;
    }
    slowestOnTheMainThread = std::max(slowestOnTheMainThread, onTheMainThread);
    slowFrames += took > kFrameLimit ? 1 : 0;
    mostDrawCalls = std::max(mostDrawCalls, Graphics::GetStatistics().drawCalls);
  }
  state.counters["slowest_ms"] = slowest.count();
  state.counters["slowest_frame"] = slowestFrame;
  // Which tells a frame that the main thread held up from one that waited for the driver's threads.
  state.counters["main_thread_in_slowest_ms"] = mainThreadInSlowest.count();
  state.counters["slowest_main_thread_ms"] = slowestOnTheMainThread.count();
  state.counters["frames_over_16_ms"] = slowFrames;
  state.counters["most_draw_calls"] = mostDrawCalls;
  state.counters["slowest_opening_ms"] = slowestOpening.count();
  state.counters["slowest_opening_frame"] = slowestOpeningFrame;
  int pictures = 0;
  for (const Ref<LibraryTextureComponent>& picture : Scenes::FindAll<LibraryTextureComponent>()) {
    pictures += picture->DidLoadTexture() ? 1 : 0;
  }
  state.counters["pictures_held_at_the_end"] = pictures;
}
BENCHMARK(LibraryScroll)->UseRealTime()->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
