#include "app/program.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "app/backends.h"
#include "app/real_work_pacer.h"
#include "app/script_player.h"
#include "engine/device/device.h"
#include "engine/device/orientation.h"
#include "engine/render/graphics.h"
#include "platform/gl/gl_device.h"
#include "platform/gl/offscreen_device.h"
#include "platform/sdl/window.h"
#include "tools/auto_play/qa_auto_play_manager.h"
#include "tools/soak/level_qa_manager.h"

namespace app {

using namespace engine;

namespace {

/// Scripts play the same way every time unless told otherwise.
constexpr uint64_t kScriptSeed = 1;
/// After a stall, such as a slow load, animations go on from where they were instead of jumping.
constexpr double kLongestFrameSeconds = 0.1;

Options WithScriptSeed(Options options) {
  if (!options.script.empty() && !options.seed) options.seed = kScriptSeed;
  return options;
}

std::string ReadScript(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

Program::Program(Options options)
    : _options(WithScriptSeed(std::move(options))),
      _app({.contentFolders = _options.contentFolders, .screenSize = _options.size, .seed = _options.seed}),
      _lastFrameTime(std::chrono::steady_clock::now()) {
  // A program built without its content would open on nothing at all.
  if (Scenes::GetOrder().empty()) {
    const std::string folder = _options.contentFolders.empty() ? "" : _options.contentFolders.front().string();
    throw std::runtime_error(fmt::format("there is no game content in {}; build the content target too", folder));
  }
  ProvideBackends(_options);
  if (_options.isHeadless) {
    Services::Provide<RenderDevice, platform::OffscreenDevice>();
    Orientation::TurnScreenWithoutWindow();
  } else {
    OpenWindow();
  }
  if (_options.isSoak) tools::LevelQAManager::PlaceInFirstLevel();
  Scenes::Load(0);
  if (_options.isAutoPlay) SceneObject::Create("QAAutoPlay").AddComponent<tools::QAAutoPlayManager>();
}

ExitStatus Program::Run(std::ostream& errors) {
  if (!_options.script.empty()) return PlayScript(errors);
  while (Tick()) continue;
  _app.Quit();
  return ExitStatus::Success;
}

bool Program::Tick() {
  PollEvents();
  if (App::IsQuitRequested()) return false;

  if (_window && _window->IsInBackground()) {
    RestInBackground();
    return true;
  }

  _app.SetPaused(false);
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<double> elapsed = now - std::exchange(_lastFrameTime, now);
  Step(std::min(elapsed.count(), kLongestFrameSeconds));
  std::this_thread::sleep_until(_pacer.NextFrameTime(std::chrono::steady_clock::now()));
  return true;
}

ExitStatus Program::PlayScript(std::ostream& errors) {
  const std::string script = ReadScript(_options.script);
  // From now on the calendar follows the frames, so that waiting also works on timers that read it.
  Clock::Set(Clock::GetUtc(), Clock::GetUtcOffsetSeconds());
  // Frames run as fast as they can, but not past real time while the game waits for real work.
  RealWorkPacer pacer;
  const auto stepFrame = [this, &pacer] {
    PollEvents();
    if (App::IsPaused()) return;
    pacer.BeforeFrame();
    Step(Time::kFrameSeconds);
  };
  stepFrame();
  const auto failure = ScriptPlayer(_app, stepFrame, *_options.seed).Play(script);
  _app.Quit();

  const int thrown = Log::GetThrownCount();
  if (failure) errors << fmt::format("{}:{}: {}\n", _options.script.string(), failure->line, failure->message);
  if (thrown > 0) errors << fmt::format("{}: {} callback(s) threw\n", _options.script.string(), thrown);
  return failure || thrown > 0 ? ExitStatus::Failure : ExitStatus::Success;
}

void Program::OpenWindow() {
  _window = &Services::Provide<platform::Window>("Tavro Land", _options.size);
  _renderDevice = &Services::Provide<RenderDevice, platform::GlDevice>();
  if (_options.script.empty()) {
    ProvideSoundOutput();
    Device::Current().EditFacts().dpi = _window->GetDpi();
  } else {
    _window->HandOverToScript();
  }
}

void Program::PollEvents() {
  if (_quitSignal.WasReceived()) App::RequestQuit();
  if (!_window) return;
  _window->SetPortraitForced(Orientation::IsPortraitForced());
  _window->PollEvents();
  _renderDevice->SetScreenOrigin(_window->GetScreenOrigin());
  if (_window->IsCloseRequested()) App::RequestQuit();
}

void Program::RestInBackground() {
  // One more frame lets go of what the fingers were holding before the pause saves the game.
  if (!App::IsPaused()) Step(Time::kFrameSeconds);
  _app.SetPaused(true);
  if (_window->NeedsRedraw()) {
    Graphics::DrawFrame();
    _window->Present();
  }
  _window->WaitForEvents();
  _lastFrameTime = std::chrono::steady_clock::now();
}

void Program::Step(double seconds) {
  _app.Step(seconds);
  if (_window) _window->Present();
}

}  // namespace app
