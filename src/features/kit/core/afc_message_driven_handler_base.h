#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The moment of its life at which a kit component acts by itself. Templates store the number.
ENGINE_ENUM(CallType, None = 0, OnCreate = 1, OnActivate = 2, OnStart = 3, OnDeactivate = 4, OnTeardown = 5);

/// The base of the components that feature screens are assembled from. Each has one action, which it runs at the
/// moment its template names, and whenever a configured event calls `PerformAction`.
///
/// A subclass that overrides a hook for set-up of its own still acts at that moment when `_callType` names it; one that
/// overrides `OnTeardown` for clean-up calls this base first, so that a teardown-time action comes before the clean-up.
class AFCMessageDrivenHandlerBase : public Component {
  ENGINE_TYPE(AFCMessageDrivenHandlerBase);

 public:
  virtual void PerformAction() = 0;

  CallType GetCallType() const { return _callType; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override;
  void OnDeactivate() override;
  void OnTeardown() override;

  // Settings
  CallType _callType = CallType::None;

 private:
  void PerformActionAt(CallType moment);
};

}  // namespace mivo
