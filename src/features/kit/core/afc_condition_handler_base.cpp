#include "features/kit/core/afc_condition_handler_base.h"

namespace mivo {

REGISTER_COMPONENT(AFCConditionHandlerBase, AFCMessageDrivenHandlerBase, _onConditionMetEvent, _onConditionNotMetEvent,
                   CallEvents);

void AFCConditionHandlerBase::CallEvents() {
  if (IsConditionMet()) {
    _onConditionMetEvent();
  } else {
    _onConditionNotMetEvent();
  }
}

}  // namespace mivo
