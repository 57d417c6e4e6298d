#pragma once

#include "framework/mivo.h"

namespace mivo {

/// An action of a feature screen whose target the server may change by the handler's id: the template holds the
/// defaults, and the feature's remote data replaces them when the handler is made. A configured event runs `Execute`.
class AFCRDHandlerBase : public Component {
  ENGINE_TYPE(AFCRDHandlerBase);

 public:
  /// Every handler as it is made, so that the handlers managers can give it its remote settings.
  static inline StaticEvent<AFCRDHandlerBase&> OnRDHandlerCreatedAction;

  const std::string& ID() const { return _id; }
  /// Runs the start event, then the action, which ends in exactly one of success and failure.
  void Execute();

 protected:
  virtual void ExecuteImplement() = 0;
  void OnCreate() override;

  void Succeed() const { _onExecuteSuccess(); }
  void Fail() const { _onExecuteFailure(); }

 private:
  // Settings
  std::string _id;
  CallList _onExecuteStart;
  CallList _onExecuteSuccess;
  CallList _onExecuteFailure;
};

}  // namespace mivo
