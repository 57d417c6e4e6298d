/*
 * Sends `Apply` to one of three handlers by the device's shape of screen. The handlers do nothing
 * until overridden, and an unknown shape is only logged.
 */
#include "features/kit/layout/afc_screen_handler_base.h"

#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCScreenHandlerBase, AFCMessageDrivenHandlerBase, Apply);

void AFCScreenHandlerBase::Apply() {
  switch (const UScreenType type = Utils::GetUScreenType()) {
    case UScreenType::Tablet: return HandleTablet();
    case UScreenType::Long: return HandleLong();
    case UScreenType::VeryLong: return HandleVeryLong();
    default: Utils::LogNoCaseFound("uScreenType", type, this);
  }
}

}  // namespace mivo
