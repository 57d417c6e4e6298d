// What the analytics client costs a frame of the shipped game, at 1280x720.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <thread>

#include "app/backends.h"
#include "app/command_line.h"
#include "cloud/analytics/analytics_manager.h"
#include "cloud/analytics/event_data_factory.h"
#include "cloud/client/cloud_settings.h"
#include "cloud/client/mivo_game_mode_manager.h"
#include "cloud/client/user.h"
#include "engine/render/graphics.h"
#include "engine/render/render_device.h"
#include "engine/render/surface.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "support/cloud_stand_in.h"
#include "support/scratch_game.h"

namespace {

using namespace mivo;
using Milliseconds = std::chrono::duration<double, std::milli>;
using bench::DiscardingDevice;

constexpr std::string_view kLevel = "Level_GirlsRoom_Z1B1L2";
constexpr int kEvents = 100;
constexpr int kReplyMilliseconds = 2000;

/// The shipped game in a level, on a scratch profile, pointed at a stand-in of the service.
class CloudGame {
 public:
  CloudGame() : _app({.contentFolders = {Content::BesideProgram()}, .seed = 1}) {
    CloudSettings::Override(
        CloudSettings{.localHostUrl = _cloud.GetUrl(), .defaultPassphrase = _cloud.GetDefaultPassphrase()});
    _cloud.SetEventReply(kReplyMilliseconds);
    Log::SetSink([](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", message);
    });
    app::ProvideBackends({.profile = _profile.GetPath(), .isHeadless = true});
    Services::Provide<RenderDevice, DiscardingDevice>();
    Scenes::Load(0);
    while (Scenes::GetActive().GetName() != "CompanySplash") Step();
    game::GameSceneManager::LoadScene(kLevel);
    while (game::GameSceneManager::IsLeavingScene() || game::LoadingScreenManager::Instance->IsScreenShown()) Step();
  }
  ~CloudGame() { CloudSettings::Override(std::nullopt); }

  void Step(int frames = 1) {
    while (frames-- > 0) _app.Step();
  }

  /// Registered, and allowed to send.
  void Register() {
    while (!User::CanUseCloud()) Step();
    User::OnCloudSyncedWithClientChanges();
    while (!*MivoGameModeManager::IsReceivcedGameMode) Step();
  }

  testing_support::CloudStandIn& GetCloud() { return _cloud; }

 private:
  testing_support::CloudStandIn _cloud;
  bench::ScratchProfile _profile{"tavro-bench-cloud"};
  App _app;
};

/// The main thread's share of queueing one record: its JSON and its hand-over to the disk's lane.
void AnalyticsQueueEvent(benchmark::State& state) {
  CloudGame game;
  int count = 0;
  for (auto _ : state) EventDataFactory::CreateGameEvent({"bench", std::to_string(++count)});
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(AnalyticsQueueEvent)->Iterations(1000)->Unit(benchmark::kMicrosecond);

/// Frames of a level, at the pace of the display, while a hundred records are on their way to a service that
/// answers after two seconds; with no records, what the level itself costs.
void AnalyticsLevelFrameWhileSending(benchmark::State& state) {
  CloudGame game;
  game.Register();
  Milliseconds slowest{};
  int slowestFrame = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) EventDataFactory::CreateGameEvent({"bench", std::to_string(i)});
    AnalyticsManager::Instance->SendNextEventBatch(false);
    for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
      const auto start = std::chrono::steady_clock::now();
      game.Step();
      if (const Milliseconds took = std::chrono::steady_clock::now() - start; took > slowest) {
        slowest = took;
        slowestFrame = frame;
      }
      std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / Time::kFramesPerSecond));
    }
  }
  state.counters["slowest_ms"] = slowest.count();
  // Counted from the frame that starts the batch; the answer comes about two seconds later.
  state.counters["slowest_frame"] = slowestFrame;
  state.counters["batches"] = game.GetCloud().GetAnsweredBatchCount();
}
BENCHMARK(AnalyticsLevelFrameWhileSending)
    ->Arg(0)
    ->Arg(kEvents)
    ->Iterations(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
