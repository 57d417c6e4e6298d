#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Where pause and resume enter the app. It tells the managers in a fixed order, except during start-up.
class AppLifecycleListener : public Component {
  ENGINE_TYPE(AppLifecycleListener);

 public:
  static inline Ref<AppLifecycleListener> Instance;
  /// Counts pauses and resumes alike: a change tells that the app was away.
  static inline PerRun<int> ApplicationPauseCounter{0};
  /// Before the managers hear of it.
  static inline StaticEvent<> OnGamePauseAction;
  /// After the managers have caught up.
  static inline StaticEvent<> OnGameResumeAction;

  /// For teardown code, which may find the managers gone.
  static bool IsApplicationQuitting();

 private:
  void OnCreate() override;
  void OnAppPause(bool isPaused) override;
  static void OnGamePause();
  static void OnGameResume();
};

}  // namespace mivo
