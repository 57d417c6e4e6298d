#pragma once

#include "engine/tween/tween.h"
#include "game/world/remote_config/config_data.h"

namespace engine {
class RawImage;
}
namespace mivo {
class VideoComponent;
}

namespace game {

/// Presents an update of the game that the remote configuration announces: its cover, then its preview video, and
/// a button to the store. The map's ambience rests while it is shown.
class WenzoGameUpdatePopup : public Component {
  ENGINE_TYPE(WenzoGameUpdatePopup);

 public:
  static constexpr std::string_view TEMPLATE_PATH = "WenzoRemoteConfig_Game/WenzoGameUpdatePopup";
  static constexpr float POP_SECONDS = 0.3f;
  static constexpr float POP_START_SCALE = 0.1f;
  static constexpr float COVER_FADE_DELAY = 0.3f;
  static constexpr float COVER_FADE_SECONDS = 0.3f;

  /// Made on first use and kept while its scene lives.
  static void Show(const ConfigData::ZoneBuildingItem* item);
  void Init(const ConfigData::ZoneBuildingItem* item);
  void OnCTAClick();
  void Hide();

 private:
  static inline Ref<WenzoGameUpdatePopup> _instance;

  void OnDeactivate() override;
  void OnTeardown() override;
  void OnVideoReady(bool isSuccess);
  static void SetAmbiencePaused(bool isPaused);

  // Settings
  Ref<SceneObject> _content;
  Ref<RawImage> _coverImage;
  Ref<mivo::VideoComponent> _videoComponent;

  Tween _coverFade;
};

}  // namespace game
