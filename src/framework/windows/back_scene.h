#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Where the back key leads from a scene.
struct BackSceneLoadConfig {
  /// A scene, or "AndroidDialog" to ask whether to leave the app.
  std::string backScene;
  bool withAnimation = false;

  ENGINE_RECORD(BackSceneLoadConfig, backScene, withAnimation);
};

using Name_Back_Scene = OrderedMap<std::string, BackSceneLoadConfig>;

}  // namespace mivo
