#pragma once

#include <iosfwd>

#include "app/command_line.h"
#include "engine/scene/app.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/quit_signal.h"

namespace platform {
class GlDevice;
class Window;
}  // namespace platform

namespace app {

/// One launch of the game on the real backends.
class Program {
 public:
  /// Throws, with one line for the player, when the profile or the display cannot be used.
  explicit Program(Options options);

  /// Plays in real time, or plays the script, and then quits the app. Says on `errors` why it failed.
  ExitStatus Run(std::ostream& errors);
  /// One turn of real-time play: a frame, or a short rest while in the background. False when it is time to quit.
  bool Tick();

 private:
  ExitStatus PlayScript(std::ostream& errors);
  void OpenWindow();
  void PollEvents();
  void RestInBackground();
  void Step(double seconds);

  platform::QuitSignal _quitSignal;
  Options _options;
  engine::App _app;
  // Services of the app; null when headless.
  platform::Window* _window = nullptr;
  platform::GlDevice* _renderDevice = nullptr;
  platform::FramePacer _pacer;
  platform::FramePacer::TimePoint _lastFrameTime;
};

}  // namespace app
