/*
 * Registers the asset that holds the framework's options for this app.
 */
#include "framework/app/game_extra_settings.h"

namespace mivo {

// The fields are listed by their exact member names, so a rename in the class has to be repeated
// here.
REGISTER_TYPE(GameExtraSettings, DataAsset, defaultCloseWindowSound, nameBackScene, backgroundMusics, audioEvents,
              audiolClipPaths, localizationSettings, keepAliveObjects, multiTouchEnabled, sceneMap, useCloudGameData,
              gameDataVersion, useNewEndSession, useAnalytics, useActionBarHomePlayButton, useActionBarNextGameWidget,
              afcCloudOperations);

}  // namespace mivo
