#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// Sends ["Screen_Enabled", its id] each time its part of a screen is shown.
class AFCFeatureScreen : public Component {
  ENGINE_TYPE(AFCFeatureScreen);

 private:
  void OnActivate() override;

  // Settings
  std::string _id;
};

/// Adds its key to the trail of screens that are open while it is shown. The trail goes with the report that the app
/// sends when it goes to the background.
class AFCBreadCrumbHandler : public Component {
  ENGINE_TYPE(AFCBreadCrumbHandler);

 public:
  static inline PerRun<std::vector<std::string>> Path;

 private:
  void OnActivate() override;
  void OnDeactivate() override;

  // Settings
  std::string _key;
};

/// Marks the active time now under a key, so that a later parameter "[atd]" and the key tells the time since.
class AFCAnalyticsActiveTimeMarker : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCAnalyticsActiveTimeMarker);

 public:
  static inline PerRun<std::map<std::string, double, std::less<>>> SavedValues;

  void PerformAction() override;

 protected:
  void OnTeardown() override;

 private:
  // Settings
  std::string _key;
  bool _keepValueOnTeardown = false;
};

/// Ends the analytics context.
class AFCAnalyticsContextRemover : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCAnalyticsContextRemover);

 public:
  void PerformAction() override;

 private:
  // Settings
  bool _sendAnalyticsEvent = false;
};

/// Sends a user-interaction event with the template's parameters, placeholders filled.
class AFCAnalyticsEventCreator : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCAnalyticsEventCreator);

 public:
  void PerformAction() override;
  void CreateAnalyticsEvent() { PerformAction(); }

 private:
  // Settings
  std::vector<std::string> _parameters;
};

/// Reports, before its first frame, how many of the maker's games are on the device, and which.
class AFCAnalyticsNumberOfInstallGames : public Component {
  ENGINE_TYPE(AFCAnalyticsNumberOfInstallGames);

 private:
  void OnStart() override;
};

}  // namespace mivo
