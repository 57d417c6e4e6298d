/*
 * Builds an app for each test, drives it frame by frame and turns logged errors that no test
 * accepted into failures. Gestures, scripts and waits all pass time through Step, so the game
 * stands still between calls. Files that a test adds are kept in _files and handed over again at
 * each launch, and Quit saves the clock, so a relaunch goes on from where the last run ended. The
 * log sink stays in place from constructor to destructor, across launches, and fills _log and
 * _errors under _logMutex.
 */
#include "support/app_test.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "app/script_player.h"
#include "engine/core/strings.h"
#include "engine/input/event_system.h"
#include "engine/render/texture_decode.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"
#include "platform/image/sdl_image_codec.h"

namespace testing_support {

namespace {

constexpr uint64_t kSeed = 1;

std::filesystem::path MakeScratchFolder() {
  // mkdtemp writes the real name over the six X's in place, so the pattern must be a writable
  // string, and it holds the folder's path afterwards.
  std::string pattern = std::filesystem::temp_directory_path() / "tavro-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  return pattern;
}

// Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, 0.02 s is 1, and less
// than half a frame is 0.
int FramesIn(AppTest::Duration time) { return static_cast<int>(std::lround(time.count() * Time::kFramesPerSecond)); }

}  // namespace

AppTest::AppTest() : _profile(MakeScratchFolder()) {
  _config.contentFolders = {Content::BesideProgram(), Content::BesideProgram("test-content")};
  _config.seed = kSeed;
  Log::SetSink([this](LogLevel level, std::string_view message) {
    const std::lock_guard lock(_logMutex);
    _log.emplace_back(message);
    // An error goes into both lists, so one that ExpectError has taken out can still be found by
    // WasLogged.
    if (level == LogLevel::Error) _errors.emplace_back(message);
  });
}

AppTest::~AppTest() {
  // The app goes first, while the sink can still take what it logs on closing. The sink holds
  // `this`, so it must be cleared before the members are gone.
  _app.reset();
  Log::SetSink({});
  std::error_code ignored;
  std::filesystem::remove_all(_profile, ignored);
}

void AppTest::SetUp() { Launch(); }

void AppTest::TearDown() {
  // Quitting before the errors are taken makes those logged during shutdown count too.
  Quit();
  for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error: " << error;
}

void AppTest::Launch() {
  _app = std::make_unique<App>(_config);
  Clock::Set(_nextLaunchTime);
  // Must come before OnLaunched, where a fixture may already use these files.
  for (const auto& [path, bytes] : _files) Content::AddFile(path, bytes);
  ProvideServices();
  // Pictures come back in the same frames however busy the machine is.
  TextureDecode::IsSteady = true;
  _gestures.emplace([this] { Step(); });
  OnLaunched();
}

void AppTest::ProvideServices() {
  Services::Provide<ImageCodec, platform::SdlImageCodec>();
  ProvideDevice();
}

void AppTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) _app->Step();
}

void AppTest::Advance(Duration time) { Step(FramesIn(time)); }

bool AppTest::AdvanceUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before each step, so one that already holds costs no frame. A limit of
  // 10 s allows 600 steps, with a last test after the 600th.
  for (int frames = FramesIn(limit); !condition(); --frames) {
    if (frames == 0) {
      ADD_FAILURE() << "The condition did not come true in " << limit.count() << " s";
      return false;
    }
    Step();
  }
  return true;
}

app::Gestures& AppTest::Fingers() {
  // A scene from a file must bring its own, as it must in the game.
  if (Scenes::GetActive().GetName().empty() && !Scenes::FindFirst<EventSystem>(Include::Inactive)) {
    SceneObject::Create("EventSystem").AddComponent<EventSystem>();
  }
  return *_gestures;
}

void AppTest::Play(std::string_view script) {
  const auto failure = app::ScriptPlayer(*_app, [this] { Step(); }, kSeed).Play(script);
  if (failure) ADD_FAILURE() << "Line " << failure->line << ": " << failure->message;
}

void AppTest::Pause() { _app->SetPaused(true); }
void AppTest::Resume() { _app->SetPaused(false); }

void AppTest::Quit() {
  // A test may have quit by itself, and TearDown quits again.
  if (!_app) return;
  _nextLaunchTime = Clock::GetUtc();
  _app.reset();
}

void AppTest::Relaunch() {
  Quit();
  Launch();
}

void AppTest::AddFile(std::string path, std::string bytes) {
  // Copies go to the running app before the moves below empty both strings. With no app yet, the
  // file just waits for Launch.
  if (_app) Content::AddFile(path, bytes);
  _files[std::move(path)] = std::move(bytes);
}

void AppTest::AddSprite(std::string_view path, const Image& image, std::string_view members) {
  // As many texels around it as the bake leaves.
  constexpr int kMargin = 4;
  Image page(image.GetSize() + 2 * kMargin);
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      // Clamping repeats the edge texels into the margin: for an image 10 wide the page is 18
      // wide, where x = 0 to 4 read column 0 and x = 13 to 17 read column 9.
      page.At(x, y) = image.At(Clamp(x - kMargin, 0, image.width - 1), Clamp(y - kMargin, 0, image.height - 1));
    }
  }
  Json entry = {{"page", 0},
                {"rect", {kMargin, kMargin, image.width, image.height}},
                {"size", {image.width, image.height}},
                {"pivot", {image.width / 2.0, image.height / 2.0}}};
  entry.update(Json::parse(members));

  // "ui/button" becomes the sprite "button" on the sheet atlas/ui. Without a slash the whole path
  // names both. A second sprite for the same sheet replaces the first, since the index is written
  // anew.
  const size_t slash = path.find('/');
  const std::string sheet = fmt::format("atlas/{}", path.substr(0, slash));
  Json index;
  index["pages"][0] = {{"file", sheet + ".png"}, {"size", {page.width, page.height}}};
  index["sprites"][std::string(path.substr(slash + 1))] = entry;
  AddFile(sheet + ".json", index.dump());
  AddFile(sheet + ".png", page.EncodePng());
}

void AppTest::AddScene(std::string_view name, std::string json) {
  AddFile(fmt::format("scenes/{}.json", name), std::move(json));
}

void AppTest::AddTemplate(std::string_view path, std::string json) {
  AddFile(fmt::format("templates/{}.json", path), std::move(json));
}

void AppTest::LoadScene(std::string_view name) {
  Scenes::Load(name);
  Step();
}

SceneObject& AppTest::Spawn(std::string_view json, const Placement& placement) {
  return Instantiate(*ReadObject(json, "Spawn"), placement);
}

Ref<SceneObject> AppTest::Find(std::string_view path) {
  // An active object wins over an inactive one that the same path would match.
  Ref<SceneObject> found = Scenes::FindObject(path);
  if (!found) found = Scenes::FindObject(path, Include::Inactive);
  if (!found) throw std::runtime_error(fmt::format("There is no object \"{}\"", path));
  return found;
}

int AppTest::ExpectError(std::string_view part) {
  const std::lock_guard lock(_logMutex);
  // Takes out every match, so TearDown no longer reports them; two errors with the text give 2.
  const auto count = std::erase_if(_errors, [&](const std::string& error) { return ContainsText(error, part); });
  EXPECT_GT(count, 0u) << "No error with \"" << part << "\" was logged";
  return static_cast<int>(count);
}

std::vector<std::string> AppTest::TakeErrors() {
  const std::lock_guard lock(_logMutex);
  return std::exchange(_errors, {});
}

bool AppTest::WasLogged(std::string_view part) const {
  const std::lock_guard lock(_logMutex);
  return std::ranges::any_of(_log, [&](const std::string& line) { return ContainsText(line, part); });
}

::testing::Matcher<Vector2> IsNear(Vector2 expected, float tolerance) {
  using ::testing::FloatNear;
  using ::testing::ResultOf;
  return ::testing::AllOf(ResultOf(
                              "x", [](Vector2 v) { return v.x; }, FloatNear(expected.x, tolerance)),
                          ResultOf("y", [](Vector2 v) { return v.y; }, FloatNear(expected.y, tolerance)));
}

}  // namespace testing_support

void glm::PrintTo(const vec2& v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

void engine::PrintTo(const Color& color, std::ostream* out) { *out << "#" << color.ToHex(); }
