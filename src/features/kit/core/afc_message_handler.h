#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// Runs the calls of its event when its object is created, shown, hidden or destroyed, as its call type says.
class AFCMessageHandler : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCMessageHandler);

 public:
  void PerformAction() override { _onEvent(); }

 private:
  // Settings
  CallList _onEvent;
};

}  // namespace mivo
