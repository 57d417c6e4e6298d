#pragma once

#include "game/game.h"

namespace game {

class LoadingScreenScreen;

/// Covers the screen while one scene gives way to the next. There is one for the whole run.
class LoadingScreenManager : public Component {
  ENGINE_TYPE(LoadingScreenManager);

 public:
  static inline Ref<LoadingScreenManager> Instance;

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
