/*
 * Runs a script line by line: a line is split into words, its first word is looked up in the
 * command table, the argument count is checked, and the member function in that row is called.
 * Commands that take time advance the app through Step, which is also handed to the gestures and
 * the monkey, so a quit request breaks off any of them. Failures are thrown as exceptions, and
 * Play turns the first into a line number and a message. Commands that wait for a condition share
 * one limit of patience, counted in frames and not in real time.
 */
#include "app/script_player.h"

#include <fstream>

#include "app/play_error.h"
#include "app/scene_dump.h"
#include "app/scene_route.h"
#include "app/script_line.h"
#include "app/scroll_to.h"
#include "app/target.h"
#include "engine/core/strings.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/texture_decode.h"
#include "engine/scene/app.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/app/loader.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/flow/loading_screen_manager.h"
#include "game/maker/level_maker_manager.h"
#include "game/maker/textures/level_maker_texture_paint_tool.h"

namespace app {

using namespace engine;

namespace {

constexpr int kPatienceSeconds = 30;
/// How long a scene behind the loading screen may take over its pictures, in one frame.
constexpr std::chrono::milliseconds kMostPictureWait = std::chrono::minutes(1);
/// A body's animation, and the one that plays over it.
constexpr int kTracksInUse = 2;

/// Leaves the running command when the app is asked to quit in the middle of it.
struct QuitRequested {};

// An optional finger that was left out is finger 0.
int FingerAt(std::span<const std::string> arguments, size_t index) {
  return index < arguments.size() ? ParseFinger(arguments[index]) : 0;
}

bool IsActive(std::string_view path) { return static_cast<bool>(FindScriptObject(path)); }

// Searches the object and its children, so a script may name a parent of the figure.
template <class T>
T& FindFigure(std::string_view path) {
  const Ref<SceneObject> object = FindScriptObject(path);
  const Ref<T> figure = object ? object->GetComponentInChildren<T>() : nullptr;
  if (!figure) throw PlayError("no such figure is active");
  return *figure;
}

// The message lists what was found instead, so a failed line shows the actual state.
void ExpectAmong(const std::vector<std::string>& names, const std::string& name) {
  if (!Contains(names, name)) throw PlayError(fmt::format("it has only [{}]", Join(names, ", ")));
}

// Counts the words of the parameter text and its opening brackets. "TARGET [FINGER]" has two words
// and one bracket, so one or two arguments fit: with none, 0 + 1 falls short of 2.
bool FitsParameters(size_t argumentCount, std::string_view parameters) {
  const size_t most = SplitScriptLine(parameters).size();
  return argumentCount <= most && argumentCount + std::ranges::count(parameters, '[') >= most;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so that a late write error shows in the check below.
  file.close();
  if (!file) throw PlayError(fmt::format("cannot write {}", path.string()));
}

}  // namespace

std::span<const ScriptPlayer::Command> ScriptPlayer::GetCommands() {
  // The parameter text is both the help and the rule for the argument count. The handlers index
  // their arguments without a check of their own, so a row must name as many required words as its
  // handler reads. Optional ones go last, in square brackets.
  static constexpr Command kCommands[] = {
      {"wait", "SECONDS", "let time pass", &ScriptPlayer::Wait},
      {"until-scene", "NAME", "wait until that scene is the active one", &ScriptPlayer::UntilScene},
      {"until", "OBJECT", "wait until such an object is active", &ScriptPlayer::Until},
      {"expect", "OBJECT", "fail unless such an object is active", &ScriptPlayer::Expect},
      {"expect-not", "OBJECT", "fail if such an object is active", &ScriptPlayer::ExpectNot},
      {"expect-wearing", "OBJECT SKIN", "fail unless that avatar wears the skin", &ScriptPlayer::ExpectWearing},
      {"expect-playing", "OBJECT NAME", "fail unless that figure plays the animation", &ScriptPlayer::ExpectPlaying},
      {"show", "OBJECT", "scroll its list, or else the camera, to the object", &ScriptPlayer::Show},
      {"tap", "TARGET [FINGER]", "press and release", &ScriptPlayer::Tap},
      {"drag", "TARGET TARGET [FINGER]", "press, glide, rest and release", &ScriptPlayer::Drag},
      {"press", "TARGET [FINGER]", "put a finger down", &ScriptPlayer::Press},
      {"move", "TARGET [FINGER]", "glide a finger that is down", &ScriptPlayer::Move},
      {"release", "[FINGER]", "lift a finger", &ScriptPlayer::Release},
      {"paint", "PLANE TEXTURE TARGET", "put a finger down with a texture of the maker's menu", &ScriptPlayer::Paint},
      {"back", "", "press the back key", &ScriptPlayer::Back},
      {"wheel", "NOTCHES", "turn the mouse wheel, up being positive", &ScriptPlayer::Wheel},
      {"pause", "", "send the app to the background", &ScriptPlayer::Pause},
      {"resume", "", "bring it back", &ScriptPlayer::Resume},
      {"scene", "NAME", "go to a scene as the game would", &ScriptPlayer::LoadScene},
      {"monkey", "SECONDS", "tap and drag at random", &ScriptPlayer::RunMonkey},
      {"shot", "FILE.png", "save a picture of the screen", &ScriptPlayer::Shot},
      {"dump", "FILE.json", "save a list of all objects", &ScriptPlayer::Dump},
      {"quit", "", "pause and quit, as the end of a script does", &ScriptPlayer::Quit},
  };
  return kCommands;
}

std::string ScriptPlayer::DescribeCommands() {
  std::string text = "Script commands, one a line (# starts a comment):\n";
  for (const Command& command : GetCommands()) {
    text += fmt::format("  {:<30}{}\n", fmt::format("{} {}", command.name, command.parameters), command.description);
  }
  return text +
         "An OBJECT is a name or a path. A TARGET is an OBJECT, x,y in pixels from the lower left corner, or @x,y in "
         "the world.";
}

// Both helpers hold a callback that captures this player, so they must not outlive it or be used
// with a copy of it.
ScriptPlayer::ScriptPlayer(App& app, std::function<void()> stepFrame, uint64_t seed)
    : _app(app), _stepFrame(std::move(stepFrame)), _gestures([this] { Step(); }), _monkey([this] { Step(); }, seed) {
  // However long the pictures take to make, the script sees the same frames.
  *game::LoadingScreenManager::PageWaitEachFrame = kMostPictureWait;
  TextureDecode::IsSteady = true;
}

// Lines count from 1, with blank lines and comments included, so the number matches a text
// editor's. Nothing is returned both when the script ends and when a quit cuts it short.
std::optional<ScriptPlayer::Failure> ScriptPlayer::Play(std::string_view script) {
  int number = 0;
  for (const std::string& line : Split(script, '\n')) {
    ++number;
    // Needed besides the check in Step: a command such as `quit` runs no frame, and the next line
    // must not start.
    if (App::IsQuitRequested()) break;
    try {
      Run(line);
    } catch (const QuitRequested&) {
      // QuitRequested is not a std::exception, so it needs its own handler, and it does not count
      // as a failure.
      break;
    } catch (const std::exception& error) {
      return Failure{number, fmt::format("{}: {}", Trim(line), error.what())};
    }
  }
  return std::nullopt;
}

// The arguments are a view into the local words, so a handler that needs one after it returns must
// copy it.
void ScriptPlayer::Run(std::string_view line) {
  const std::vector<std::string> words = SplitScriptLine(line);
  if (words.empty()) return;
  const std::span<const Command> commands = GetCommands();
  const auto command = std::ranges::find(commands, words.front(), &Command::name);
  if (command == commands.end()) throw PlayError("there is no such command");
  const Arguments arguments = std::span(words).subspan(1);
  if (!FitsParameters(arguments.size(), command->parameters)) {
    // Trimming drops the space that would trail a command without parameters.
    throw PlayError(fmt::format("expected \"{}\"", Trim(fmt::format("{} {}", command->name, command->parameters))));
  }
  (this->*command->run)(arguments);
}

// The request is looked at before the frame, so a quit made during a frame takes effect at the
// next step or the next line.
void ScriptPlayer::Step() {
  if (App::IsQuitRequested()) throw QuitRequested();
  _stepFrame();
}

// The condition is tested before each step, so one that already holds costs no frame and passes
// even in a paused app. At 60 frames a second, the 30 s allow 1800 steps, with one last test after
// the final step. A paused app fails the command at once instead of using up the patience.
void ScriptPlayer::StepUntil(const std::function<bool()>& condition) {
  for (int frames = kPatienceSeconds * Time::kFramesPerSecond; !condition(); --frames) {
    if (App::IsPaused()) throw PlayError("the app is paused");
    if (frames == 0) {
      throw PlayError(
          fmt::format("gave up after {} s, in the scene \"{}\"", kPatienceSeconds, Scenes::GetActive().GetName()));
    }
    Step();
  }
}

void ScriptPlayer::Wait(Arguments arguments) {
  // Rounds to whole frames: 0.5 s is 30 frames, and 0.001 s is none.
  for (int frames = RoundToInt(ParseSeconds(arguments[0]) * Time::kFramesPerSecond); frames > 0; --frames) Step();
}

void ScriptPlayer::UntilScene(Arguments arguments) {
  // This wait and the one for the loading screen each have the full patience, so the command may
  // take twice that.
  StepUntil([&] { return Scenes::GetActive().GetName() == arguments[0]; });
  // Its pictures are made behind the loading screen, for as long as that takes.
  if (IsLoadingScreenShown()) StepUntil([] { return !IsLoadingScreenShown(); });
}

void ScriptPlayer::Until(Arguments arguments) {
  StepUntil([&] { return IsActive(arguments[0]); });
}

void ScriptPlayer::Expect(Arguments arguments) {
  if (!IsActive(arguments[0])) throw PlayError("no such object is active");
}

void ScriptPlayer::ExpectNot(Arguments arguments) {
  if (const auto object = FindScriptObject(arguments[0])) {
    throw PlayError(fmt::format("\"{}\" is active", object->GetPath()));
  }
}

void ScriptPlayer::ExpectWearing(Arguments arguments) {
  const auto& avatar = FindFigure<game::AvatarSpineSkinsManager>(arguments[0]);
  std::vector<std::string> worn;
  for (const auto& [category, skin] : avatar.GetSkinNameByCategoryType()) worn.push_back(skin);
  ExpectAmong(worn, arguments[1]);
}

void ScriptPlayer::ExpectPlaying(Arguments arguments) {
  const auto& figure = FindFigure<SkeletonRenderer>(arguments[0]);
  std::vector<std::string> playing;
  // Empty tracks are skipped, so the animation is accepted on either track.
  for (int track = 0; track < kTracksInUse; ++track) {
    if (const Shared<TrackEntry> entry = figure.GetCurrent(track)) playing.push_back(entry->GetName());
  }
  ExpectAmong(playing, arguments[1]);
}

void ScriptPlayer::Show(Arguments arguments) {
  // Throws if the object is not active, which is why the reference can be dereferenced below.
  Expect(arguments);
  const Ref<SceneObject> object = FindScriptObject(arguments[0]);
  ScrollTo(*object);
  // One frame runs after the scroll, so the check below sees the object where that frame left it.
  Step();
  // Fails the command if it is still out of reach.
  Target(object).Locate();
}

void ScriptPlayer::Tap(Arguments arguments) { _gestures.Tap(ParseTarget(arguments[0]), FingerAt(arguments, 1)); }

void ScriptPlayer::Drag(Arguments arguments) {
  _gestures.Drag(ParseTarget(arguments[0]), ParseTarget(arguments[1]), FingerAt(arguments, 2));
}

void ScriptPlayer::Press(Arguments arguments) { _gestures.Press(ParseTarget(arguments[0]), FingerAt(arguments, 1)); }

void ScriptPlayer::Move(Arguments arguments) {
  _gestures.Move(ParseTarget(arguments[0]), FingerAt(arguments, 1), Gestures::kGlideFrames);
}

void ScriptPlayer::Release(Arguments arguments) {
  const int finger = FingerAt(arguments, 0);
  // Built before the release, while the input still reports where the finger is down.
  const engine::PointerEvent end = {
      .pointerId = finger, .position = engine::Input::PointerPosition(finger), .dragging = true};
  _gestures.Release(finger);
  const auto painting = _paintDrags.find(finger);
  if (painting == _paintDrags.end()) return;
  const engine::Ref<game::LevelMakerTexturePaintTool> tool = painting->second;
  // The reference is copied out first, since erasing destroys the entry. With the entry gone, a
  // second release of this finger cannot end the drag twice.
  _paintDrags.erase(painting);
  // The tool may have gone since the drag began, so the reference is tested.
  if (tool) tool->OnEndDrag(end);
}

// Hands a drag straight to the maker's paint tool, as if a texture had been pulled from the menu.
// The plane, the manager, the texture and the tool are checked before the press, so a command
// refused for one of them leaves no finger down.
void ScriptPlayer::Paint(Arguments arguments) {
  const std::optional<game::PlaneType> planeType = engine::ParseEnum<game::PlaneType>(arguments[0]);
  if (!planeType || *planeType == game::PlaneType::None) throw PlayError("PLANE is Wall or Floor");
  if (!game::LevelMakerManager::Instance) throw PlayError("only the rooms of the player's houses are painted");
  const std::string& path = arguments[1];
  const engine::Shared<engine::Texture> texture = engine::Resources::TryLoad<engine::Texture>(path);
  if (!texture) throw PlayError("there is no such texture");
  const engine::Ref<game::LevelMakerTexturePaintTool> tool = game::LevelMakerTexturePaintTool::GetTool(*planeType);
  if (!tool) throw PlayError("there is no paint blob for that");
  const int finger = 0;
  _gestures.Press(ParseTarget(arguments[2]), finger);
  // The second argument is the path's folder with its slash: "Rooms/Walls/Brick" gives
  // "Rooms/Walls/". Without a slash, rfind returns npos, adding 1 wraps to 0, and the folder is
  // empty.
  tool->SetTexture(texture, path.substr(0, path.rfind('/') + 1));
  // The tool has its texture by the time the drag begins, and the event takes its position from
  // the finger just pressed.
  tool->OnBeginDrag({.pointerId = finger, .position = engine::Input::PointerPosition(finger), .dragging = true});
  // Lets `release` find the tool and end the drag; without this entry it would only lift the
  // finger.
  _paintDrags[finger] = tool;
}

void ScriptPlayer::Back(Arguments) { _gestures.Back(); }

void ScriptPlayer::Wheel(Arguments arguments) {
  constexpr int kMostNotches = 100;
  const auto notches = ParseInt(arguments[0]);
  // Turning the wheel down takes a negative number, so the limit applies to the size alone.
  if (!notches || std::abs(*notches) > kMostNotches) {
    throw PlayError(fmt::format("\"{}\" is not a number of notches up to {}", arguments[0], kMostNotches));
  }
  _gestures.Wheel(*notches);
}

// Until `resume`, commands that wait for a condition fail unless it already holds, while `wait`
// still runs its frames.
void ScriptPlayer::Pause(Arguments) { _app.SetPaused(true); }

void ScriptPlayer::Resume(Arguments) { _app.SetPaused(false); }

// Checks the name before it waits for anything, so a misspelt scene fails at once. After that come
// up to four waits, each with its own patience: for the start-up, for a move under way, for the
// new scene and for the loading screen.
void ScriptPlayer::LoadScene(Arguments arguments) {
  const std::string& name = arguments[0];
  if (!Scenes::Exists(name)) throw PlayError("there is no such scene");
  // Leaving the first scene early would cut the start-up short.
  StepUntil([] { return Scenes::GetActive().GetName() != mivo::Loader::kSceneName; });
  // A move that the play began (a monkey's last tap on the back arrow) ends first, or the game turns this one down.
  StepUntil([] { return !game::GameSceneManager::IsLeavingScene() && !IsLoadingScreenShown(); });
  // Going to the scene that is already active loads it anew.
  const Ref<Scene> left = Scenes::GetActive();
  GoToScene(name);
  // An overlay is loaded beside the active scene.
  if (IsOverlayScene(name)) {
    // The active scene does not change for an overlay, so waiting for its name there would run out
    // of patience.
    StepUntil([&] { return bool(Scenes::FindLoaded(name)); });
  } else {
    // When a scene is loaded anew its name matches from the start, so the scene object must have
    // changed as well.
    StepUntil([&] { return Scenes::GetActive().GetName() == name && left != &Scenes::GetActive(); });
  }
  if (IsLoadingScreenShown()) StepUntil([] { return !IsLoadingScreenShown(); });
}

void ScriptPlayer::RunMonkey(Arguments arguments) { _monkey.Play(ParseSeconds(arguments[0])); }

// Missing parent folders are made on the way, and an existing file is replaced.
void ScriptPlayer::Shot(Arguments arguments) { WriteFile(arguments[0], Graphics::CaptureScreen().EncodePng()); }

void ScriptPlayer::Dump(Arguments arguments) { WriteFile(arguments[0], DumpScenes()); }

// Only leaves the request; Play sees it before the next line and ends without a failure.
void ScriptPlayer::Quit(Arguments) { App::RequestQuit(); }

}  // namespace app
