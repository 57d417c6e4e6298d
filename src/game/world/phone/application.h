#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace game {

ENGINE_ENUM(ApplicationType, None, Contacts, Camera, Delivery);

/// An icon on the phone's home screen.
class Application : public GameUIElement, public IPointerClickHandler {
  ENGINE_TYPE(Application);

 public:
  static inline StaticEvent<Application&> OnApplicationClickAction;
  /// When the last icon has appeared (true) or gone (false).
  static inline StaticEvent<bool> OnApplicationEndAnimationAction;

  ApplicationType GetApplicationType() const { return _applicationType; }
  /// Grows it or shrinks it away, together with the other icon of its row.
  void Animate(bool value);
  void OnPointerClick(const PointerEvent&) override { Open(); }

 private:
  void OnCreate() override;
  void Open();

  // Settings
  ApplicationType _applicationType = ApplicationType::None;

  bool _isInteractable = true;
};

}  // namespace game
