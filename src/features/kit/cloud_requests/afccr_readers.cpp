/*
 * Puts values of a stored cloud reply to use: as shown text, as a delay, as a signal that the data
 * has come, or as the game to open. All but the waiting component read once when triggered and do
 * nothing further if the reply is not stored yet, so they have to be triggered after it arrives.
 */
#include "features/kit/cloud_requests/afccr_readers.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "features/kit/cloud_requests/afccr_cloud_request_handler.h"
#include "features/kit/cloud_requests/afccr_response_values.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCCRText, AFCMessageDrivenHandlerBase, _cloudResponseKey, _path, _text);
REGISTER_COMPONENT(AFCCRTimerHandler, AFCMessageDrivenHandlerBase, _cloudResponseKey, _path, _onTimerComplete,
                   StartTimer);
REGISTER_COMPONENT(AFCCRWaitForResponseData, AFCMessageDrivenHandlerBase, _cloudResponseKey, _onResponseDataAvailable,
                   StartWaiting);
REGISTER_COMPONENT(AFCCROpenGame, Component, _cloudResponseKey, _path, _parentalGameContext, OpenGame);

void AFCCRText::PerformAction() {
  if (!_text) return Utils::SystemLogError("_text is null!");
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  if (!data) return;
  // A value missing from the reply blanks the text, while a missing reply leaves the text as it
  // was.
  _text->SetText(AFCCRResponseValues::GetText(*data, _path).value_or(""));
}

void AFCCRTimerHandler::PerformAction() {
  // Cancelled before the lookup, so a restart without a reply also ends the earlier timer.
  _timer.Cancel();
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  if (!data) return;
  // Negative and missing values both become 0: a reply of -5 completes with no delay instead of
  // never.
  const float seconds = std::max(0.0f, AFCCRResponseValues::GetFloat(*data, _path).value_or(0));
  _timer = Tween::After(this, seconds, [this] { _onTimerComplete(); });
}

void AFCCRWaitForResponseData::PerformAction() {
  _waiting.Stop();
  // Checked before the routine starts, since a blank key would never find data and would log an
  // error on each frame.
  if (Trim(_cloudResponseKey).empty()) return Utils::SystemLogError("key is null or white space!");
  _waiting = StartRoutine(WaitForData());
}

Routine AFCCRWaitForResponseData::WaitForData() {
  AFCCRCloudRequestHandler::ResponseData data;
  while (!AFCCRCloudRequestHandler::TryGetResponseData(_cloudResponseKey, data)) co_await NextFrame();
  _onResponseDataAvailable();
}

void AFCCROpenGame::OpenGame() {
  const std::shared_ptr<const Json> data = AFCCRResponseValues::GetData(_cloudResponseKey);
  if (!data || !LibraryDataManager::Instance) return;
  LibraryDataManager::Instance->OpenGame(AFCCRResponseValues::GetInt(*data, _path).value_or(0),
                                         /*showParentalGate=*/true, std::nullopt, {}, _parentalGameContext);
}

}  // namespace mivo
