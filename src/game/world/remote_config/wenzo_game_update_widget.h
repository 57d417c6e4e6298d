#pragma once

#include "engine/tween/tween.h"
#include "game/world/remote_config/config_data.h"

namespace engine {
class Button;
class RawImage;
}  // namespace engine

namespace game {

/// A small picture on the map that announces an update of the game once its icon is on the device. A tap presents
/// the update.
class WenzoGameUpdateWidget : public Component {
  ENGINE_TYPE(WenzoGameUpdateWidget);

 public:
  static constexpr float POP_SECONDS = 0.3f;
  static constexpr float POP_START_SCALE = 0.1f;

  void Init();
  void Show(const ConfigData::ZoneBuildingItem* item);
  void OnClick();

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(InitWhenSoundIsReady()); }
  Routine InitWhenSoundIsReady();
  void OnTextureDownloaded(const ConfigData::ZoneBuildingItem& item, const std::string& url);

  // Settings
  Ref<RawImage> _rawImage;
  Ref<Button> _button;

  std::optional<ConfigData::ZoneBuildingItem> _item;
};

}  // namespace game
