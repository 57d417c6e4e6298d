#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// A test that a feature screen makes about the device, the app or the player. Acting evaluates it once and runs the
/// met or the not-met event. A condition whose inputs are missing is not met.
class AFCConditionHandlerBase : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCConditionHandlerBase);

 public:
  void PerformAction() override { CallEvents(); }

  virtual bool IsConditionMet() = 0;
  void CallEvents();

 private:
  // Settings
  CallList _onConditionMetEvent;
  CallList _onConditionNotMetEvent;
};

}  // namespace mivo
