#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace app {

/// Keeps a script's frames from running ahead of real time while the game waits for real work: a request, a
/// download, a file being written. A script otherwise plays as fast as it can, and a time-out that the game counts in
/// its own time for such work would run out sooner the busier the machine. Between such waits it lets the frames run.
class RealWorkPacer {
 public:
  using Clock = std::chrono::steady_clock;
  /// What the pacer asks of the world; each defaults to the real one.
  struct Hooks {
    std::function<bool()> isWorkPending;
    std::function<Clock::time_point()> now;
    std::function<void(Clock::time_point)> sleepUntil;
  };

  RealWorkPacer() : RealWorkPacer(Hooks{}) {}
  explicit RealWorkPacer(Hooks hooks);

  /// Before each frame of 1/60 s: waits until real time has caught up with the frames played since the work began.
  void BeforeFrame();

  /// Whether the engine has requests or threads of work under way.
  static bool IsEngineWorkPending();

 private:
  Hooks _hooks;
  /// When the work that is under way was first seen, and the frames played since.
  std::optional<Clock::time_point> _start;
  int _frames = 0;
};

}  // namespace app
