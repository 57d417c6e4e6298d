#pragma once

#include "features/hub/toggle_base.h"

namespace mivo {

/// The home tab: it closes the feature screens and gives the bar back to the scene under them.
class BackHomeButton : public ToggleBase {
  ENGINE_TYPE(BackHomeButton);

 public:
  void OnSelected(bool byUserInput) override;
  /// The last of the game's own scenes that loaded while the tab was on.
  const std::string& CurrentHomeSceneName() const { return _currentHomeSceneName; }

 protected:
  void OnCreate() override;
  void OnTeardown() override;
  void OnValueChangedOverride(bool value) override;

 private:
  void OnSceneLoaded(Scene& scene, LoadMode mode);
  void ReturnToHomeScene();

  std::string _currentHomeSceneName;
};

}  // namespace mivo
