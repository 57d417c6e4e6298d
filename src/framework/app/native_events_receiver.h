#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Takes the callbacks of the iOS plug-in, which calls them by name with one text.
class NativeEventsReceiver : public Component {
  ENGINE_TYPE(NativeEventsReceiver);

 public:
  ENGINE_NESTED_ENUM(NetworkStatus, None, NotReachable, ReachableViaWWAN, ReachableViaWiFi);

  static inline Ref<NativeEventsReceiver> Instance;
  static inline StaticEvent<NetworkStatus> OnReachabilityChangedAction;

  void OnReachabilityChanged(const std::string& message);
  void OnAppstoreClosed(const std::string& message);
  void OnOpenAppstoreFallback(const std::string& gameID);

 private:
  void OnCreate() override;
};

}  // namespace mivo
