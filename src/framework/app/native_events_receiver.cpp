/*
 * Turns the plug-in's texts into a typed event and calls on other managers. Text that cannot be
 * parsed is logged; the reachability handler then carries on with a default, while the store
 * handler stops.
 */
#include "framework/app/native_events_receiver.h"

#include "engine/core/strings.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/manager.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

// The plug-in reaches the handlers by these names, so a rename must be matched on its side.
REGISTER_COMPONENT(NativeEventsReceiver, Component, OnReachabilityChanged, OnAppstoreClosed, OnOpenAppstoreFallback);

void NativeEventsReceiver::OnCreate() { BecomeTheInstance(*this, Instance); }

void NativeEventsReceiver::OnReachabilityChanged(const std::string& message) {
  const std::optional<NetworkStatus> parsed = ParseEnum<NetworkStatus>(message, true);
  if (!parsed) Utils::SystemLogError(fmt::format("Failed to parse NetworkStatus from message[{}]", message));
  // The event is raised even for unknown text, so subscribers must be ready for None, which is
  // distinct from NotReachable.
  const NetworkStatus status = parsed.value_or(NetworkStatus::None);
  Utils::SystemLog(
      fmt::format("NativeEventsReceiver.OnReachabilityChanged message[{}] networkStatus[{}]", message, status));
  OnReachabilityChangedAction(status);
}

void NativeEventsReceiver::OnAppstoreClosed(const std::string& /*message*/) {
  // Tablets are left in the orientation they have.
  if (!ScreenTypeExtensionMethods::IsTablet(Utils::GetScreenType()))
    ScreenOrientationManager::Instance->ReturnToGameOrientationIfNeeded();
}

// "12" opens game 12 behind the parental gate, while "" and "abc" end in the log.
void NativeEventsReceiver::OnOpenAppstoreFallback(const std::string& gameID) {
  if (gameID.empty()) return Utils::SystemLogError("gameID is null or empty!");
  const std::optional<int> id = ParseInt(gameID);
  if (!id) return Utils::SystemLogError(fmt::format("can't parse gameID[{}]", gameID));
  LibraryDataManager* library = LibraryDataManager::Instance.Get();
  // Without a library manager or its data the request is dropped silently.
  if (!library || !library->CurrentLibraryData) return;
  library->OpenGameInStore(library->CurrentLibraryData->GetGame(*id), /*showParentalGate=*/true);
}

}  // namespace mivo
