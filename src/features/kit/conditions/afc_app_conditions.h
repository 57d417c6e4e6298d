#pragma once

#include "features/kit/core/afc_condition_handler_base.h"
#include "framework/app/scene_map.h"
#include "framework/utils/platform.h"
#include "framework/utils/screen_type.h"

// Conditions on the app, the device and the player, each with at most one setting.
namespace mivo {

/// Met throughout the first run of the app.
class AFCFirstAppLaunchConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCFirstAppLaunchConditionHandler);

 public:
  bool IsConditionMet() override;
};

/// Met while the store reviews the published game.
class AFCGameInReviewConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCGameInReviewConditionHandler);

 public:
  bool IsConditionMet() override;
  bool ReadsGameMode() override { return true; }
};

/// Met while a parent is logged in.
class AFCHasAccessTokenConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCHasAccessTokenConditionHandler);

 public:
  bool IsConditionMet() override;
};

/// Met on the store that the setting names.
class AFCPlatformConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCPlatformConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  PlatformType _platformType = PlatformType::None;
};

/// Met while the player is in the part of the app that the setting names.
class AFCSceneNameConditionHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCSceneNameConditionHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  SceneName _sceneName = SceneName::None;
};

/// Met on the shape of screen that the setting names, whichever way it is held.
class AFCScreenTypeHandler : public AFCConditionHandlerBase {
  ENGINE_TYPE(AFCScreenTypeHandler);

 public:
  bool IsConditionMet() override;

 private:
  // Settings
  UScreenType _uScreenType = UScreenType::Tablet;
};

}  // namespace mivo
