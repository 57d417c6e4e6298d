/*
 * Turns a condition's answer into one of two events, and asks again when the cloud's game mode
 * arrives if the first answer rested on the stored one. `CallEvents` subscribes and remembers its
 * answer; `OnGameModeReceived` unsubscribes, takes that answer out and compares.
 */
#include "features/kit/core/afc_condition_handler_base.h"

#include "cloud/client/mivo_game_mode_manager.h"

namespace mivo {

REGISTER_COMPONENT(AFCConditionHandlerBase, AFCMessageDrivenHandlerBase, _onConditionMetEvent, _onConditionNotMetEvent,
                   CallEvents);

void AFCConditionHandlerBase::CallEvents() {
  const bool isMet = IsConditionMet();
  if (!*MivoGameModeManager::IsReceivcedGameMode && ReadsGameMode()) {
    // A remembered answer means the subscription already exists, so acting again before the reply
    // only replaces the answer.
    if (!_answerBeforeGameMode) {
      MivoGameModeManager::OnGameModeReceivedAction.Add(this, &AFCConditionHandlerBase::OnGameModeReceived);
    }
    _answerBeforeGameMode = isMet;
  }
  RunEvents(isMet);
}

void AFCConditionHandlerBase::RunEvents(bool isMet) {
  if (isMet) {
    _onConditionMetEvent();
  } else {
    _onConditionNotMetEvent();
  }
}

void AFCConditionHandlerBase::OnGameModeReceived() {
  MivoGameModeManager::OnGameModeReceivedAction.Remove(this, &AFCConditionHandlerBase::OnGameModeReceived);
  // Emptying it ends the wait; it holds a value whenever this is subscribed.
  const bool wasMet = *std::exchange(_answerBeforeGameMode, std::nullopt);
  // Also while hidden: the answer given before may be what hid it.
  const bool isMet = IsConditionMet();
  if (isMet != wasMet) RunEvents(isMet);
}

}  // namespace mivo
