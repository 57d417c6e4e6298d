#pragma once

#include <map>
#include <string>

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

class AFCGlobalEventListener;

/// Named events that connect components of different screens, and the app's code to screens.
class AFCGlobalEvents {
 public:
  /// The listeners of each name, in the order they registered. A name leaves with its last listener.
  static inline PerRun<std::map<std::string, Event<>, std::less<>>> Events;
};

/// Raises a named event when it acts.
class AFCGlobalEventCaller : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCGlobalEventCaller);

 public:
  /// Whether anything listens to the name, active or not. Only the active and enabled listeners act.
  static bool TryCallEvent(std::string_view eventName);

  void PerformAction() override { TryCallEvent(_eventName); }

 private:
  // Settings
  std::string _eventName;
};

/// Runs its event whenever its name is raised while it is active and enabled. It registers when it is created, that is
/// when its object is first active, and stays registered while hidden, until it is destroyed.
class AFCGlobalEventListener : public Component {
  ENGINE_TYPE(AFCGlobalEventListener);

 public:
  void CallEvent();

 private:
  void OnCreate() override;
  void OnTeardown() override;

  // Settings
  std::string _eventName;
  CallList _onEventCall;
};

}  // namespace mivo
