#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The base of the pop-ups that `WindowManager` opens. Data may call `CloseWindow`.
class Window : public Component {
  ENGINE_TYPE(Window);

 public:
  static inline StaticEvent<Window&> OnWindowOpenEvent;
  /// When it starts to close.
  static inline StaticEvent<Window&> OnWindowCloseEvent;
  /// Not while the app quits.
  static inline StaticEvent<Window&> OnWindowDestroyEvent;

  void OnWindowOpen();
  /// Announces the close and plays its sound. A subclass follows that with `CloseWindowEnd`, at once or later.
  virtual void CloseWindow();

 protected:
  void OnTeardown() override;
  void CloseWindowEnd() { GetObject().Destroy(); }
  static void PlaySound(std::string_view soundName);

 private:
  // Settings
  std::string openWindowSoundName;
  /// Empty is the game's default, and "__NO_SOUND__" is silence.
  std::string closeWindowSoundName;
};

}  // namespace mivo
