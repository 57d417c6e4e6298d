#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Asks the player to rate the app, behind the parents' gate if set, and reports how that went.
class AFCRateAppHandler : public Component {
  ENGINE_TYPE(AFCRateAppHandler);

 public:
  void RateApp();

 private:
  // Settings
  bool _parentalGate = false;
  CallList _onSuccessEvent;
  CallList _onFailureEvent;
};

}  // namespace mivo
