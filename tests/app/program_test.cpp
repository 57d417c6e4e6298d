/*
 * Runs the game's program and checks how it starts, reacts and ends, both inside the test's
 * process as app::Program and as a separate process through the shell. SetUp writes a scene with a
 * ball and prepares the options, which a test may change before it makes the program. The probes
 * in that scene note what they hear in one common record; a test ticks or runs the program and
 * then takes the record, so each comparison covers only what came since the last one.
 */
#include "app/program.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "engine/core/strings.h"
#include "engine/device/orientation.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/content.h"
#include "platform/image/sdl_image_codec.h"
#include "support/app_test.h"
#include "support/pointer_probe.h"
#include "support/shell_command.h"
#include "support/virtual_display.h"

namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Adds the app's lifecycle and the back key to what the probes have heard.
class LifeProbe : public Component {
  ENGINE_TYPE(LifeProbe);

  void OnAppPause(bool isPaused) override { PointerProbe::Note(*this, isPaused ? "pause" : "resume"); }
  void OnAppQuit() override { PointerProbe::Note(*this, "quit"); }
  void OnTeardown() override { PointerProbe::Note(*this, "teardown"); }
  void OnFrame() override {
    // The back key is asked for in each frame, while the other notes here come from callbacks.
    if (Input::BackWentDown()) PointerProbe::Note(*this, "back");
  }
};
REGISTER_COMPONENT(LifeProbe, Component);

/// Launches the real program in place of the fixture's app, on content of one scene.
class ProgramTest : public AppTest {
 protected:
  void SetUp() override {
    WriteFile("content/scene-order.json", R"(["Only"])");
    WriteFile("content/scenes/Only.json", R"({"children": [
      {"name": "App", "components": {"Camera": {"_background": "#3060c0"}, "ColliderRaycaster": {}, "EventSystem": {},
                                     "LifeProbe": {}}},
      {"name": "Ball", "position": [0, 2.56], "components": {"BoxCollider": {}, "PointerProbe": {}}}]})");
    // The profile gets a folder of its own beside the content, so that another process can be
    // pointed at the same one by the name "profile".
    _options = {.profile = GetProfile() / "profile", .size = {640, 400}, .contentFolders = {GetProfile() / "content"}};
  }

  std::filesystem::path WriteFile(std::string_view name, std::string_view text) {
    const std::filesystem::path path = GetProfile() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
    return path;
  }

  ShellResult RunTavro(std::string_view arguments) {
    // The change of folder lets the arguments use short names such as "good.txt". Without the
    // display variables the process finds no screen, even when the tests themselves run on one.
    return RunShell(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}' {}",
                                GetProfile().string(), Content::BesideProgram("tavro").string(), arguments));
  }

  static bool TickUntil(app::Program& program, const std::function<bool()>& condition) {
    // Real time is the limit, since the display server answers in its own time and not after a
    // certain number of ticks.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) program.Tick();
    // Asked once more, so that the result tells a condition met from a deadline passed.
    return condition();
  }

  /// What the probes hear, up to and including `last`.
  static std::string HearUntil(app::Program& program, std::string_view last) {
    // Peeking leaves the record whole for the Take below. When time runs out, what was heard so
    // far is returned, and the caller's comparison shows what is missing.
    TickUntil(program, [&] { return ContainsText(PointerProbe::Peek(), last); });
    return PointerProbe::Take();
  }

  /// WINDOW stands for the game's.
  static void Xdotool(std::string_view commands) {
    // The shell looks the window up by its title anew in each command, so no id has to be kept.
    const ShellResult result =
        RunShell("xdotool " + ReplaceAll(commands, "WINDOW", "$(xdotool search --name 'Tavro Land')"));
    EXPECT_EQ(result.status, 0) << commands << ": " << result.output;
  }

  app::Options _options;
  std::ostringstream _complaints;
};

TEST_F(ProgramTest, ARealWindowTakesTheMouseAndKeysResizesPausesAndCloses) {
  // Declared before the program so that it is destroyed after it: the window needs its display to
  // the end.
  const VirtualDisplay display;
  app::Program program(_options);
  Xdotool("windowfocus --sync WINDOW");
  EXPECT_EQ(HearUntil(program, "resume"), "App:resume");

  Xdotool("mousemove --window WINDOW 320 100 click 1");
  EXPECT_EQ(HearUntil(program, "click"), "Ball:down Ball:up Ball:click");
  // The mouse is placed from the top of the window and the position is counted from the bottom:
  // 400 - 100 = 300.
  EXPECT_THAT(Find<PointerProbe>("Ball")->last.position, IsNear({320, 300}));
  // In X11, button 4 is the wheel turned up.
  Xdotool("click 4");
  EXPECT_EQ(HearUntil(program, "scroll"), "Ball:scroll");
  Xdotool("key Escape");
  EXPECT_EQ(HearUntil(program, "back"), "App:back");

  Xdotool("mousedown 1 mousemove --window WINDOW 420 100");
  EXPECT_EQ(HearUntil(program, "drag"), "Ball:down Ball:begin Ball:drag");
  // A depth of 0 keeps the search to the root window, so the focus leaves the game while the
  // button is still down.
  Xdotool("search --maxdepth 0 --name '' windowfocus");
  // The pause has to end the drag first. The button's real release comes after that, and the next
  // comparison shows that the ball does not hear of it a second time.
  EXPECT_EQ(HearUntil(program, "pause"), "Ball:up Ball:end App:pause");
  Xdotool("mouseup 1 windowfocus --sync WINDOW");
  EXPECT_EQ(HearUntil(program, "resume"), "App:resume");
  Xdotool("windowunmap --sync WINDOW");
  EXPECT_EQ(HearUntil(program, "pause"), "App:pause");
  Xdotool("windowmap --sync WINDOW windowfocus --sync WINDOW");
  EXPECT_EQ(HearUntil(program, "resume"), "App:resume");

  Xdotool("windowsize WINDOW 800 400");
  // The new size reaches the program only through its ticks, so it cannot be checked straight
  // after the command.
  EXPECT_TRUE(TickUntil(program, [] { return Screen::GetSize() == Vector2Int(800, 400); }));
  Orientation::Request(ScreenOrientation::Portrait);
  // The window stays 800 by 400 and the upright picture is fitted into its height: 400 * 400 / 800
  // = 200 wide.
  EXPECT_TRUE(TickUntil(program, [] { return Screen::GetSize() == Vector2Int(200, 400); }));
  // The middle of the window, 400, must still hit the ball, which stands at x 0 in the scene.
  Xdotool("mousemove --window WINDOW 400 100 click 1");
  EXPECT_EQ(HearUntil(program, "click"), "Ball:down Ball:up Ball:click");

  SDL_Event close{.type = SDL_QUIT};
  // Queued before Run, which would otherwise go on with nothing to end it.
  SDL_PushEvent(&close);
  EXPECT_EQ(program.Run(_complaints), app::ExitStatus::Success);
  // The program object still exists here, so the teardown comes from Run and not from the
  // destructor.
  EXPECT_EQ(PointerProbe::Take(), "App:pause App:quit App:teardown");
}

TEST_F(ProgramTest, ASignalDeliversPauseThenQuitThenTeardown) {
  _options.isHeadless = true;
  // Both rounds use the same profile, so the first program has to let go of it when it is
  // destroyed.
  for (const int signal : {SIGTERM, SIGINT}) {
    app::Program program(_options);
    program.Tick();
    // The signal is delivered before `raise` returns. The program must have its own handler by
    // now, or the default action would end the test process.
    raise(signal);
    EXPECT_EQ(program.Run(_complaints), app::ExitStatus::Success);
    EXPECT_EQ(PointerProbe::Take(), "App:resume App:pause App:quit App:teardown");
  }
}

TEST_F(ProgramTest, AHeadlessScriptTakesAPictureAndEndsInAQuit) {
  const std::filesystem::path picture = GetProfile() / "shot.png";
  _options.isHeadless = true;
  // Set before the program is made, which takes the script from its options. The script has no
  // command to quit; reaching its end is enough.
  _options.script = WriteFile("script.txt", fmt::format("shot \"{}\"", picture.string()));
  app::Program program(_options);
  EXPECT_EQ(program.Run(_complaints), app::ExitStatus::Success);
  EXPECT_THAT(PointerProbe::Take(), EndsWith("App:pause App:quit App:teardown"));

  std::ostringstream bytes;
  bytes << std::ifstream(picture).rdbuf();
  const Image image = platform::SdlImageCodec().Decode(bytes.str());
  EXPECT_EQ(image.GetSize(), _options.size);
  // A pixel near the corner, away from the ball, shows the camera's background "#3060c0" at full
  // opacity.
  EXPECT_EQ(image.At(5, 5), (Color32{0x30, 0x60, 0xc0, 0xff}));
}

TEST_F(ProgramTest, ACallbackThatThrowsFailsAScript) {
  _options.isHeadless = true;
  _options.script = WriteFile("script.txt", "tap Ball");
  app::Program program(_options);
  // The first tick has to come before Find, so that the scene's ball is there, and the callback
  // has to be added before the script taps it.
  program.Tick();
  Find<PointerProbe>("Ball")->OnDownAction.Add(TheRun(), [] { throw std::runtime_error("burst"); });
  // The exception does not leave Run; it comes out as the exit status.
  EXPECT_EQ(program.Run(_complaints), app::ExitStatus::Failure);
  ExpectError("burst");
}

TEST_F(ProgramTest, TheExitStatusTellsSuccessFailureAndBadUsageApart) {
  WriteFile("good.txt", "wait 0.1");
  WriteFile("bad.txt", "wait 0.1\ntap Dragon");
  const std::tuple<const char*, int, const char*> cases[] = {
      {"--help", 0, "monkey SECONDS"},
      {"--version", 0, "Tavro Land 1."},
      {"--headless --profile p --size 320x200 --seed 7 --script good.txt", 0, ""},
      {"--headless --profile p --script bad.txt", 1, "bad.txt:2: tap Dragon"},
      {"--fly", 2, "--fly"},
      {"--size 0x5", 2, "--size"},
      {"--seed many", 2, "--seed"},
      {"--script missing.txt", 2, "missing.txt"},
  };
  for (const auto& [arguments, status, text] : cases) {
    const ShellResult result = RunTavro(arguments);
    EXPECT_EQ(result.status, status) << arguments << "\n" << result.output;
    EXPECT_THAT(result.output, HasSubstr(text));
  }
}

TEST_F(ProgramTest, WithoutItsContentItDoesNotStart) {
  _options.isHeadless = true;
  _options.contentFolders = {GetProfile() / "nothing"};
  // The content is looked for in the constructor, so making the program is enough to throw, and
  // the message names the folder.
  EXPECT_THAT(
      [&] { app::Program program(_options); },
      ThrowsMessage<std::runtime_error>(HasSubstr("no game content in " + (GetProfile() / "nothing").string())));
}

TEST_F(ProgramTest, WhatKeepsItFromStartingIsSaidInOneLine) {
  _options.isHeadless = true;
  // Holds the folder "profile" for the whole test, so the process in the last case finds it taken.
  const app::Program holderOfTheProfile(_options);
  // A plain file, so no folder can be made below it. It is also the script that every case passes.
  WriteFile("file", "");
  const std::pair<const char*, const char*> cases[] = {
      {"--profile p", "no display"},
      {"--headless --profile file/p", "Cannot create"},
      {"--headless --profile profile", "running"},
  };
  for (const auto& [arguments, text] : cases) {
    const ShellResult result = RunTavro(fmt::format("{} --script file", arguments));
    EXPECT_EQ(result.status, 1) << arguments;
    EXPECT_THAT(result.output, HasSubstr(text));
    // Counts line ends, so a second line fails the case even when the expected text is there.
    EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
  }
}

}  // namespace
