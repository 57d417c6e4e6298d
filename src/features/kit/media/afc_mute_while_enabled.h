#pragma once

#include "framework/mivo.h"

namespace mivo {

class LibraryVideoComponent;
class VideoComponent;

/// Keeps the game's music and sounds quiet while its object is shown, all but the feature screens' own channel.
class AFCMuteGameSoundWhileEnabled : public Component {
  ENGINE_TYPE(AFCMuteGameSoundWhileEnabled);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
};

/// Keeps the other videos, the library's trailers among them, quiet while its object is shown. It gives back the sound
/// only of those that it muted.
class AFCMuteVideoComponentsWhileEnabled : public Component {
  ENGINE_TYPE(AFCMuteVideoComponentsWhileEnabled);

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  // Settings
  Ref<VideoComponent> _exclude;

  std::vector<Ref<VideoComponent>> _mutedVideoComponents;
  std::vector<Ref<LibraryVideoComponent>> _mutedLibraryVideoComponents;
};

}  // namespace mivo
