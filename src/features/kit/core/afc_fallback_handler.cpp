/*
 * As it is created, switches the local-content users under its object to built-in content,
 * inactive ones included.
 */
#include "features/kit/core/afc_fallback_handler.h"

namespace mivo {

REGISTER_COMPONENT(AFCFallbackHandler, Component);

void AFCFallbackHandler::OnCreate() {
  for (const Ref<IAFCLocalContentUser>& user : GetComponentsInChildren<IAFCLocalContentUser>(Include::Inactive)) {
    user->UseLocalContent();
  }
}

}  // namespace mivo
