/*
 * Runs the app from launch to teardown. Modules hang their steps on phases; a frame runs the
 * phases up to Commit in order, and pausing, resuming and quitting run the others. The flags are
 * per-run state, apart from the one that bars a second app, which is lowered last.
 */
#include "engine/scene/app.h"

#include <array>
#include <random>
#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/services.h"
#include "engine/scene/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_file.h"

namespace engine {

using detail::Lifecycle;

namespace {

struct OrderedStep {
  int order;
  void (*run)();
};

struct Status {
  bool isPaused = false;
  bool isQuitting = false;
  bool isQuitRequested = false;
};

bool isRunning = false;
PerRun<Status> status;

// A static inside the function is built on its first call, so step constants in other source files
// can register before this file's own globals are set up.
std::vector<OrderedStep>& StepsOf(Phase phase) {
  static std::array<std::vector<OrderedStep>, static_cast<size_t>(Phase::Shutdown) + 1> steps;
  return steps[static_cast<size_t>(phase)];
}

void Run(Phase phase) {
  for (const OrderedStep& step : StepsOf(phase)) Guarded(nullptr, step.run);
}

const PhaseStep kSceneSteps[] = {
    {Phase::SceneLoads, &detail::RunSceneRequests, 0},
    {Phase::Start, &Lifecycle::RunStarts, 0},
    // What a press or a routine creates starts within the same frame, so that it is never drawn unprepared.
    {Phase::Frame, &Lifecycle::RunStarts, 0},
    {Phase::Frame, &Lifecycle::RunFrame, 0},
    {Phase::Routines, &Routines::Step, 0},
    {Phase::LateFrame, &Lifecycle::RunStarts, 0},
    {Phase::LateFrame, &Lifecycle::RunLateFrame, 0},
    {Phase::EndOfFrame, &Routines::StepEndOfFrame, 0},
    {Phase::Destruction, &Lifecycle::DestroyDoomed, 0},
};

}  // namespace

PhaseStep::PhaseStep(Phase phase, void (*step)(), int order) {
  std::vector<OrderedStep>& steps = StepsOf(phase);
  // Goes in after steps of equal order, so those keep the order they registered in: a 0 added to
  // orders 0, 0, 1 lands third.
  steps.insert(std::ranges::upper_bound(steps, order, {}, &OrderedStep::order), {order, step});
}

App::App(const AppConfig& config) {
  if (std::exchange(isRunning, true)) throw std::logic_error("another app is still running");
  for (const auto& folder : config.contentFolders) Content::Mount(folder);
  Screen::SetSize(config.screenSize);
  Random::Seed(config.seed ? *config.seed : std::random_device()());
}

App::~App() {
  Quit();
  detail::ResetRunState();
  Services::detail::DestroyAll();
  // The services may have used per-run state as they went.
  detail::ResetRunState();
  isRunning = false;
}

void App::Step(double realSeconds) {
  if (status.isPaused) return;
  Time::BeginFrame(realSeconds);
  // The phases declared after Commit belong to pausing and quitting, so a new frame phase must be
  // declared before it or this loop misses it.
  for (int phase = 0; phase <= static_cast<int>(Phase::Commit); ++phase) Run(static_cast<Phase>(phase));
}

void App::SetPaused(bool isPaused) {
  // Asking for the state it already has notifies nobody, and an app that is quitting cannot be
  // resumed.
  if (status.isQuitting || std::exchange(status.isPaused, isPaused) == isPaused) return;
  if (!isPaused) Run(Phase::Resumed);
  Lifecycle::NotifyPause(isPaused);
  if (isPaused) Run(Phase::Paused);
}

void App::Quit() {
  if (status.isQuitting) return;
  // Must come before the quitting flag, which would make this call return at once. An app already
  // paused gets no second pause notice.
  SetPaused(true);
  status.isQuitting = true;
  Lifecycle::NotifyQuit();
  detail::DestroyAllScenes();
  Routines::StopEverything();
  Run(Phase::Shutdown);
  detail::UnloadTemplates();
  detail::UnloadAssets();
}

bool App::IsPaused() { return status.isPaused; }
bool App::IsQuitting() { return status.isQuitting; }
void App::RequestQuit() { status.isQuitRequested = true; }
bool App::IsQuitRequested() { return status.isQuitRequested; }

}  // namespace engine
