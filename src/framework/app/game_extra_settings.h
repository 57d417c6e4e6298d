#pragma once

#include "framework/app/scene_map.h"
#include "framework/localization/game_localization_settings.h"
#include "framework/sound/audio_configs.h"
#include "framework/windows/back_scene.h"

namespace mivo {

/// How the framework behaves in this app.
class GameExtraSettings : public DataAsset {
  ENGINE_TYPE(GameExtraSettings);

 public:
  // Windows
  /// For a window that has no sound of its own. "__NO_SOUND__" is silence.
  std::string defaultCloseWindowSound;
  Name_Back_Scene nameBackScene;

  // Sound and words
  Name_Audio backgroundMusics;
  Name_AudioEvent audioEvents;
  /// The path of the table of clip names.
  std::string audiolClipPaths{AudioClipPaths::kBakedPath};
  GameLocalizationSettings localizationSettings;

  // Start-up
  /// Templates that the loader makes once, after the managers.
  std::vector<Ref<SceneObject>> keepAliveObjects;
  bool multiTouchEnabled = false;
  SceneMap sceneMap;

  // The cloud and its screens
  bool useCloudGameData = false;
  int gameDataVersion = 0;
  bool useNewEndSession = false;
  bool useAnalytics = false;
  bool useActionBarHomePlayButton = false;
  bool useActionBarNextGameWidget = false;
  /// The cloud operations that a feature screen's template may send. Any other is refused.
  std::vector<std::string> afcCloudOperations;
};

}  // namespace mivo
