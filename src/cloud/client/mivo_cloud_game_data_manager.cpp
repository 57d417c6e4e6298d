/*
 * Moves the saved game between the game and the account, and remembers unfinished transfers in
 * StoredSettings. A login, a user merge or a send first stores a mark, and a successful reply
 * deletes it, so a transfer that was cut off is taken up again by a later resume. Two flags keep
 * transfers apart: a fetch asked for while one runs fails at once, while a send waits its turn.
 * Both directions need the getter and the setter that Init registers.
 */
#include "cloud/client/mivo_cloud_game_data_manager.h"

#include "cloud/client/cloud_responses.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/storage/stored_settings.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(MivoCloudGameDataManager, Component);

void MivoCloudGameDataManager::Init(GameDataGetter getter, GameDataSetter setter) {
  *gameDataGetter = std::move(getter);
  *gameDataSetter = std::move(setter);
}

void MivoCloudGameDataManager::OnCreate() { User::OnSyncAction.Add(this, &MivoCloudGameDataManager::OnSync); }

bool MivoCloudGameDataManager::IsInitialized(bool logErrorIfFalse) const {
  const bool isInitialized = *gameDataGetter && *gameDataSetter;
  if (!isInitialized && logErrorIfFalse) {
    Utils::SystemLogError("MivoCore.MivoCloud.MivoCloudGameDataManager Is Not Initialized!");
  }
  return isInitialized;
}

void MivoCloudGameDataManager::OnSync(User::SyncType syncType) {
  if (syncType != User::SyncType::Login) return;
  // Stored before the request, so that a login whose fetch fails or is refused still has its mark
  // for SyncIfNeeded to find.
  StoredSettings::SetInt(SHOULD_GET_GAME_DATA_KEY, 1);
  GetGameData({});
}

void MivoCloudGameDataManager::OnGameResume() {
  if (!_resumeSync) _resumeSync = StartRoutine(SyncAfterRegistration());
}

Routine MivoCloudGameDataManager::SyncAfterRegistration() {
  // Every resume restarts the registration loop, and the cloud may not be used while it runs.
  co_await Until([] { return !*User::IsInitInProgress; });
  SyncIfNeeded();
}

void MivoCloudGameDataManager::SyncIfNeeded() {
  if (!IsInitialized(false) || IsCloudActionInProgress() || !User::CanUseCloud()) return;
  // At most one transfer per resume, in this order. With both marks set, the first resume sends
  // and, once that has gone through, the next one fetches; the other way round, the fetch would
  // replace progress that had not been sent yet.
  if (StoredSettings::GetInt(DID_CHECK_FOR_GAME_DATA_KEY) != 1) {
    GetGameData({this, [](bool isSuccess) {
                   // An answer that the account holds no data also counts as success, so this
                   // first check is then over for good.
                   if (isSuccess) StoredSettings::SetInt(DID_CHECK_FOR_GAME_DATA_KEY, 1);
                 }});
  } else if (StoredSettings::Has(SHOULD_SEND_GAME_DATA_KEY)) {
    SendGameData({});
  } else if (StoredSettings::Has(SHOULD_GET_GAME_DATA_KEY)) {
    GetGameData({});
  }
}

void MivoCloudGameDataManager::OnUserMerge() {
  StoredSettings::SetInt(SHOULD_GET_GAME_DATA_KEY, 1);
  // While a transfer runs, GetGameData would just log an error and fail, so it is not called.
  if (!IsCloudActionInProgress()) GetGameData({});
}

void MivoCloudGameDataManager::GetGameData(Callback<bool> onFinish) {
  if (!IsInitialized(true)) return onFinish(false);
  if (IsCloudActionInProgress()) {
    Utils::SystemLogError("GetGameData: IsCloudActionInProgress() is true!");
    return onFinish(false);
  }
  _isGettingGameDataInProgress = true;
  MivoCloudManager::Instance->GetGameData({this, [this, onFinish](const GetGameDataResponse& response) {
                                             // Only an answer, the data or that there is none, ends the wait: an
                                             // Ok reply that lost its data must not pass for a sync.
                                             const bool isSuccess =
                                                 response.IsResultOk() && (response.hasData || response.isNoData);
                                             if (isSuccess) StoredSettings::Delete(SHOULD_GET_GAME_DATA_KEY);
                                             if (isSuccess && response.hasData)
                                               (*gameDataSetter)(response.gameDataJson);
                                             // Lowered before onFinish, so that the callback can
                                             // start the next transfer straight away.
                                             _isGettingGameDataInProgress = false;
                                             onFinish(isSuccess);
                                           }});
}

void MivoCloudGameDataManager::SendGameData(Callback<bool> onFinish) {
  if (!IsInitialized(false)) return onFinish(false);
  // Set before the wait: a timeout below or a failed reply leaves the send pending.
  StoredSettings::SetInt(SHOULD_SEND_GAME_DATA_KEY, 1);
  StartRoutine(SendWhenNothingRuns(std::move(onFinish)));
}

Routine MivoCloudGameDataManager::SendWhenNothingRuns(Callback<bool> onFinish) {
  const double since = Time::GetTime();
  while (IsCloudActionInProgress()) {
    if (Time::GetTime() - since > MAX_WAIT_FOR_SEND_SECONDS) {
      Utils::SystemLogError("IsCloudActionInProgress() is true for more 10 seconds!");
      onFinish(false);
      co_return;
    }
    co_await NextFrame();
  }
  // Has to be raised before the call, because SetGameData answers an empty text within the call
  // itself. Raised afterwards, the flag would stay up and block later transfers. The getter also
  // runs here, after the wait, so progress made while waiting is included.
  _isSendingGameDataInProgress = true;
  MivoCloudManager::Instance->SetGameData((*gameDataGetter)(), {this, [this, onFinish](const Response& response) {
                                                                  if (response.IsResultOk()) {
                                                                    StoredSettings::Delete(SHOULD_SEND_GAME_DATA_KEY);
                                                                  }
                                                                  _isSendingGameDataInProgress = false;
                                                                  onFinish(response.IsResultOk());
                                                                }});
}

}  // namespace mivo
