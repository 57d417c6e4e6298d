#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/gestures.h"
#include "app/monkey.h"

namespace engine {
class App;
}

namespace game {
class LevelMakerTexturePaintTool;
}

namespace app {

/// Plays a script in a running app, one command a line. docs/scripts.md lists the commands.
class ScriptPlayer {
 public:
  /// The command that a script stopped at.
  struct Failure {
    int line = 0;
    std::string message;
  };

  /// `stepFrame` runs one frame of 1/60 s. `seed` is the monkey's.
  ScriptPlayer(engine::App& app, std::function<void()> stepFrame, uint64_t seed);
  ScriptPlayer(const ScriptPlayer&) = delete;

  /// Plays until the script ends, a command fails, or the app is asked to quit.
  std::optional<Failure> Play(std::string_view script);

  /// The commands, for the program's help.
  static std::string DescribeCommands();

 private:
  using Arguments = std::span<const std::string>;
  struct Command {
    std::string_view name;
    /// Those in square brackets may be left out.
    std::string_view parameters;
    std::string_view description;
    void (ScriptPlayer::*run)(Arguments);
  };

  static std::span<const Command> GetCommands();
  void Run(std::string_view line);
  void Step();
  void StepUntil(const std::function<bool()>& condition);

  void Wait(Arguments arguments);
  void UntilScene(Arguments arguments);
  void Until(Arguments arguments);
  void Expect(Arguments arguments);
  void ExpectNot(Arguments arguments);
  void ExpectWearing(Arguments arguments);
  void ExpectPlaying(Arguments arguments);
  void Show(Arguments arguments);
  void Tap(Arguments arguments);
  void Drag(Arguments arguments);
  void Press(Arguments arguments);
  void Move(Arguments arguments);
  void Release(Arguments arguments);
  void Paint(Arguments arguments);
  void Back(Arguments);
  void Wheel(Arguments arguments);
  void Pause(Arguments);
  void Resume(Arguments);
  void LoadScene(Arguments arguments);
  void RunMonkey(Arguments arguments);
  void Shot(Arguments arguments);
  void Dump(Arguments arguments);
  void Quit(Arguments);

  engine::App& _app;
  std::function<void()> _stepFrame;
  Gestures _gestures;
  Monkey _monkey;
  /// By finger, the paint blobs that `paint` handed a drag to, which the finger's release ends.
  std::map<int, engine::Ref<game::LevelMakerTexturePaintTool>> _paintDrags;
};

}  // namespace app
