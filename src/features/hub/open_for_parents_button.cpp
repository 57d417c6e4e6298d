/*
 * Reports the tap, then hands the window manager the action that opens the parents' area.
 */
#include "features/hub/open_for_parents_button.h"

#include "cloud/parents/for_parents_manager.h"
#include "features/addressables/hub_event_data_factory.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(OpenForParentsButton, ButtonBase);

void OpenForParentsButton::OnClick() {
  // Reported before the gate, so the event counts taps, not visits.
  HubEventDataFactory::CreateButtonClick("GrownUpsButton");
  WindowManager::instance->OpenPerentalControlWithAction({this, [] { ForParentsManager::OpenScene(); }}, {}, true,
                                                         "OpenForParentsButton");
}

}  // namespace mivo
