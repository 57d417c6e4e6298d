/*
 * Registers the handler with its event as a setting.
 */
#include "features/kit/core/afc_message_handler.h"

namespace mivo {

REGISTER_COMPONENT(AFCMessageHandler, AFCMessageDrivenHandlerBase, _onEvent);

}  // namespace mivo
