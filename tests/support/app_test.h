#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>

#include "app/gestures.h"
#include "app/manifest.h"
#include "engine/engine.h"
#include "engine/render/image.h"
#include "engine/scene/app.h"
#include "platform/desktop/shell.h"

namespace testing_support {

using namespace std::chrono_literals;
using namespace engine;
using app::Target;

/// An app with no window on a scratch profile, stepped at exactly 1/60 s with a set clock and seed. It starts in an
/// empty scene. An error that the test does not expect fails it.
class AppTest : public ::testing::Test {
 public:
  using Duration = std::chrono::duration<double>;

  /// What the calendar shows at the first launch, in UTC.
  static constexpr DateTime kLaunchTime{2026, 3, 14, 10, 0, 0};

  AppTest();
  ~AppTest() override;

  // Time
  void Step(int frames = 1);
  void Advance(Duration time);
  /// Steps until the condition holds. Fails the test and gives false when it takes longer.
  bool AdvanceUntil(const std::function<bool()>& condition, Duration limit = 10s);

  // Input, through the real path; see `app::Gestures`. The empty scene gets an event system at the first press.
  void Tap(const Target& target, int finger = 0) { Fingers().Tap(target, finger); }
  void Drag(const Target& from, const Target& to, int finger = 0) { Fingers().Drag(from, to, finger); }
  void Press(const Target& target, int finger = 0) { Fingers().Press(target, finger); }
  void Move(const Target& target, int finger = 0, int frames = 1) { _gestures->Move(target, finger, frames); }
  void Release(int finger = 0) { _gestures->Release(finger); }
  void Back() { _gestures->Back(); }
  /// Plays the commands of a script. One that fails, fails the test.
  void Play(std::string_view script);

  // Lifecycle
  void Pause();
  void Resume();
  void Quit();
  /// Quits if need be, and starts again on the same profile.
  void Relaunch();

  // Content
  /// Adds a file to the content for the rest of the test, relaunches included.
  void AddFile(std::string path, std::string bytes);
  void AddScene(std::string_view name, std::string json);
  void AddTemplate(std::string_view path, std::string json);
  /// Adds a sheet of one sprite, as the bake would. `members` are those of its entry in the index; by default it has
  /// the image's size and a centred pivot.
  void AddSprite(std::string_view path, const Image& image, std::string_view members = "{}");
  /// Loads it directly and runs its first frame.
  void LoadScene(std::string_view name);
  /// Makes an object in the active scene, from JSON in the format of a template.
  SceneObject& Spawn(std::string_view json, const Placement& placement = {});

  /// By name or by the end of its path, inactive objects too. Throws, failing the test, when there is none.
  static Ref<SceneObject> Find(std::string_view path);
  template <class T>
  static Ref<T> Find(std::string_view path) {
    return Find(path)->GetComponent<T>();
  }

  // Sound
  /// Adds sounds/PATH.wav to the content.
  void AddSound(std::string_view path, float seconds = 1);
  /// The names of the clips started so far, in order. `TakeSounds` also forgets them.
  const std::vector<std::string>& GetSounds() const { return _sounds; }
  std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

  // The device. Its profile is the phone, and no address but a `LoopbackServer`'s can be reached.
  /// The addresses opened, apps started and dialogs shown.
  platform::RecordingShell& GetShell() { return *_shell; }
  void InstallApp(const AppManifest& app);
  void UninstallApp(std::string_view package);
  /// Quits, and starts as another app on the same phone.
  void RelaunchAs(AppManifest app);
  /// As `AdvanceUntil`, for what takes real time, such as a server. How many frames pass is not fixed.
  bool WaitUntil(const std::function<bool()>& condition);
  /// Until every request has its answer.
  void WaitForNetwork();

  // The log
  /// Accepts the errors logged so far that contain the text. Fails the test when there is none; gives their number.
  int ExpectError(std::string_view part);
  /// Accepts all errors logged so far, and gives them.
  std::vector<std::string> TakeErrors();
  /// Whether a line of any level contained the text.
  bool WasLogged(std::string_view part) const;

  const std::filesystem::path& GetProfile() const { return _profile; }

 protected:
  void SetUp() override;
  void TearDown() override;

  /// Runs at every launch, once the services stand. Where a fixture makes what its tests share.
  virtual void OnLaunched() {}

  App& GetApp() { return *_app; }

  /// May be changed in a fixture's constructor, or before a relaunch.
  AppConfig _config;
  AppManifest _manifest = app::TavroManifest();
  DeviceFacts _facts;

 private:
  void Launch();
  void ProvideServices();
  void ProvideDevice();
  app::Gestures& Fingers();

  std::filesystem::path _profile;
  std::unique_ptr<App> _app;
  std::optional<app::Gestures> _gestures;
  DateTime _nextLaunchTime = kLaunchTime;
  std::map<std::string, std::string> _files;
  std::shared_ptr<platform::RecordingShell> _shell = std::make_shared<platform::RecordingShell>();
  std::vector<std::string> _sounds;

  mutable std::mutex _logMutex;
  std::vector<std::string> _errors;
  std::vector<std::string> _log;
};

/// `EXPECT_THAT(object.GetPosition(), IsNear({1, 2}))`
::testing::Matcher<Vector2> IsNear(Vector2 expected, float tolerance = 1e-3f);

}  // namespace testing_support

using namespace testing_support;

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
}
namespace engine {
void PrintTo(const Color& color, std::ostream* out);
}
