#pragma once

#include "game/game.h"

namespace game {

class LoadingScreenScreen;

/// Covers the screen while one scene gives way to the next. There is one for the whole run.
class LoadingScreenManager : public Component {
  ENGINE_TYPE(LoadingScreenManager);

 public:
  static inline Ref<LoadingScreenManager> Instance;
  /// So that a page that cannot be read keeps nobody waiting. On the unscaled clock, which is the player's.
  static constexpr std::chrono::milliseconds kMostPageWait{3000};
  /// What a frame behind the cover gives to the scene's pictures: little enough that the clock on the cover keeps
  /// turning. A script, which must play the same however fast the machine is, gives the first frame as long as the
  /// pictures take, however much more than `kMostPageWait` that is; the scene is then uncovered whatever came.
  static inline PerRun<std::chrono::milliseconds> PageWaitEachFrame{std::chrono::milliseconds(6)};

  /// Ends all touch in the current scene, and calls back once nothing of it can be seen.
  void StartSceneTransition(Callback<> onFadeComplete);
  /// Gives the current scene back to the player.
  void CancelSceneTransition();
  /// Until it has faded out.
  bool IsScreenShown() const { return GetObject().GetChildCount() > 0; }

 private:
  void OnCreate() override;
  void OnSceneLoaded(Scene& scene, LoadMode mode);
  void Suspend(Ref<Component> input);
  Routine UncoverWhenDrawable();
  void Uncover();

  // Settings
  Ref<LoadingScreenScreen> _screenTemplate;

  Ref<LoadingScreenScreen> _currentScreen;
  std::vector<Ref<Component>> _suspendedInput;
};

}  // namespace game
