#pragma once

#include "features/hub/toggle_base.h"

namespace mivo {

/// The library tab: the maker's games, on top of the current scene.
class LibraryButton : public ToggleBase {
  ENGINE_TYPE(LibraryButton);

 public:
  /// When the tab has opened the library. Nothing of the framework listens: it is the game's to use.
  static inline StaticEvent<> OnClickAction;

  void OnSelected(bool byUserInput) override;

 protected:
  void OnValueChangedOverride(bool value) override;
};

}  // namespace mivo
