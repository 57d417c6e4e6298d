#pragma once

#include "framework/windows/window.h"

namespace mivo {

class WindowWithCat;

/// Asks for a rating with a row of faces. A good one leads on to the store; after a poor one it is never offered again.
class RateUs : public Window {
  ENGINE_TYPE(RateUs);

 public:
  static inline StaticEvent<> HideRateUsForeverHandler;
  /// With false, when it starts to close.
  Event<bool> OnButtonClick;

  /// Null when it is open already.
  static Ref<Window> OpenWindow();

  void OnEmojiClick(int number);
  void OnCloseButtonClick();
  void CloseWindow() override;

 private:
  void OnCreate() override;
  void OnStart() override;

  // Settings
  Ref<WindowWithCat> _windowWithCat;

  bool _isClosing = false;
};

}  // namespace mivo
