#pragma once

#include <optional>

#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// A test that a feature screen makes about the device, the app or the player. Acting evaluates it once and runs the
/// met or the not-met event. A condition whose inputs are missing is not met.
///
/// Until the cloud's game mode comes in a run, the game mode is the one stored by the last run. A condition that reads
/// it and acted before it came is evaluated again when it comes, and runs the other event if its answer changed, so
/// that a screen opened early shows what the reply says. Later replies of the run do not evaluate it again.
class AFCConditionHandlerBase : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCConditionHandlerBase);

 public:
  void PerformAction() override { CallEvents(); }

  virtual bool IsConditionMet() = 0;
  /// Whether the answer depends on the cloud's game mode.
  virtual bool ReadsGameMode() { return false; }
  void CallEvents();

 private:
  void RunEvents(bool isMet);
  void OnGameModeReceived();

  // Settings
  CallList _onConditionMetEvent;
  CallList _onConditionNotMetEvent;

  /// The last answer given before the game mode came, while waiting for it.
  std::optional<bool> _answerBeforeGameMode;
};

}  // namespace mivo
