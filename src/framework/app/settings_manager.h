#pragma once

#include "framework/app/game_extra_settings.h"
#include "framework/app/game_settings.h"

namespace mivo {

/// Holds the app's two settings assets, and hands their tables to the managers that own them.
class SettingsManager : public Component {
  ENGINE_TYPE(SettingsManager);

 public:
  static inline Ref<SettingsManager> instance;

  static const GameSettings& MainSettings() { return *instance->_settings; }
  static const GameExtraSettings& ExtraSettings() { return *instance->_extraSettings; }

 private:
  void OnCreate() override;
  void OnStart() override { InitExtraSettings(); }
  void InitExtraSettings();

  // Settings
  Shared<GameSettings> _settings;
  Shared<GameExtraSettings> _extraSettings;
};

}  // namespace mivo
