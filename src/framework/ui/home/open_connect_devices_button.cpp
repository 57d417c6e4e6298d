/*
 * Opens the "ConnectDevices" window on a click; the entrance and the click's wiring are inherited
 * from `SlidingButton`.
 */
#include "framework/ui/home/open_connect_devices_button.h"

#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(OpenConnectDevicesButton, SlidingButton);

void OpenConnectDevicesButton::OnClick() { WindowManager::instance->OpenWindow("ConnectDevices"); }

}  // namespace mivo
