#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ear of the scenes that are loaded. Sound here is not placed in space, so every sound is heard the same with
/// or without one; a screen that may be shown on its own brings one so that the place is marked wherever it goes.
/// Of several, the first to be enabled counts, and a second logs a warning.
class AudioListener : public Component {
  ENGINE_TYPE(AudioListener);

 public:
  /// Null when there is none.
  static Ref<AudioListener> Current();

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
