#pragma once

#include "game/world/phone/application.h"

namespace game {

/// What the phone shows while one of its applications is open. That stays so while the phone is closed.
class ApplicationContentBase : public Component {
  ENGINE_TYPE(ApplicationContentBase);

 public:
  static inline StaticEvent<> OnApplicationContentCloseAction;

 protected:
  /// An override calls this.
  void OnCreate() override;
  virtual void OnApplicationClick(Application& application);
  /// The icons have appeared or gone. Only the open application hears of it.
  virtual void OnApplicationEndAnimation(bool /*areIconsShown*/) {}
  virtual void OnBackButtonClick();
  /// Also with false when another application opens.
  virtual void OnSetActive(bool value) { _content->SetActive(value); }

  // Settings
  ApplicationType _applicationType = ApplicationType::None;
  Ref<SceneObject> _content;

  bool _isActive = false;
};

}  // namespace game
