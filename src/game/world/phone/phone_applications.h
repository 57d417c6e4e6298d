#pragma once

#include "game/game.h"

namespace game {

class Application;

/// The icons of the phone's home screen.
class PhoneApplications : public Component {
  ENGINE_TYPE(PhoneApplications);

 public:
  /// Removes the icon of an application that this device cannot run.
  void Init();
  /// Shows or hides them all.
  void Animate(bool value);

 private:
  void OnCreate() override;

  // Settings
  /// Holds the icons, and nothing else.
  Ref<SceneObject> _viewport;

  std::vector<Ref<Application>> _applications;
};

}  // namespace game
