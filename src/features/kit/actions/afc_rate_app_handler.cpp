/*
 * Passes the gate setting to the shared rating request and turns its answer into one of two
 * events.
 */
#include "features/kit/actions/afc_rate_app_handler.h"

#include "framework/utils/rating.h"

namespace mivo {

REGISTER_COMPONENT(AFCRateAppHandler, Component, _parentalGate, _onSuccessEvent, _onFailureEvent, RateApp);

void AFCRateAppHandler::RateApp() {
  // The answer comes through a callback, so callers can't count on either event having run when
  // RateApp returns.
  Utils::RateApp(_parentalGate, {this, [this](bool isSuccess) {
                                   if (isSuccess) {
                                     _onSuccessEvent();
                                   } else {
                                     _onFailureEvent();
                                   }
                                 }});
}

}  // namespace mivo
