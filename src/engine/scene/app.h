#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace engine {

/// The moments at which the engine's modules do their work.
enum class Phase {
  // One frame, in this order.
  PlatformEvents,
  SceneLoads,
  Start,
  Pointer,
  Frame,
  Routines,
  Tweens,
  Skeletons,
  LateFrame,
  Layout,
  Visibility,
  Draw,
  EndOfFrame,
  Destruction,
  Commit,

  /// After the components have heard of it.
  Paused,
  /// Before the components hear of it.
  Resumed,
  /// After every object is gone, while the services and the per-run state still stand.
  Shutdown,
};

/// Gives a module its turn, as a constant in its source file: `const PhaseStep kStep(Phase::Tweens, &StepTweens);`.
/// Within a phase, lower orders go first, and the scene's own work has order 0.
class PhaseStep {
 public:
  PhaseStep(Phase phase, void (*step)(), int order = 1);
};

struct AppConfig {
  /// Later ones hide the files of earlier ones.
  std::vector<std::filesystem::path> contentFolders;
  Vector2Int screenSize{1280, 720};
  /// A new one on every launch unless given.
  std::optional<uint64_t> seed;
};

/// One run of the app, from launch to shutdown. There is one at a time. Whoever makes it then provides the services,
/// loads the first scene and steps it; destroying it tears everything down and resets all per-run state.
class App {
 public:
  static inline StaticEvent<> OnLowMemory;

  explicit App(const AppConfig& config);
  App(const App&) = delete;
  ~App();

  /// Runs one frame; nothing while paused.
  void Step(double realSeconds = Time::kFrameSeconds);
  void SetPaused(bool isPaused);
  /// Delivers pause, then quit, then teardown. The destructor does this if nobody has.
  void Quit();

  static bool IsPaused();
  /// True from the quit notice on.
  static bool IsQuitting();

  /// Asks whoever steps the app to end it after this frame.
  static void RequestQuit();
  static bool IsQuitRequested();
};

}  // namespace engine
