/*
 * Queues usage records and sends them to the cloud in batches. Start, resume, scene loads and
 * pause lead to SendNextEventBatch, which checks that sending is allowed and starts SendBatch;
 * that loads items from the queue, posts them and deletes them only after a good reply. One flag
 * keeps ordinary sends from overlapping, and a failure count shrinks the next batch. The manager
 * must be the instance before records are made, as AddEventToBatch drops them otherwise.
 */
#include "cloud/analytics/analytics_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_trackers.h"
#include "cloud/analytics/change_tracking_manager.h"
#include "cloud/analytics/event_data_factory.h"
#include "cloud/client/cloud_alt_data.h"
#include "cloud/client/cloud_responses.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/mivo_game_mode_manager.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "features/kit/analytics/afc_analytics_markers.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/ios_bridges.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/encodings.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

REGISTER_COMPONENT(AnalyticsManager, Component);

namespace {

constexpr int kBatchCount = 100;
constexpr int kBatchCountAfterFailure = 1;
constexpr int64_t kTicksPerDay = Clock::kTicksPerSecond * 60 * 60 * 24;

// The transparent comparison lets a lookup take a string view without making a string.
PerRun<std::map<std::string, std::string, std::less<>>> cloudDiagnostics;

// An empty id gives "None" instead of the hash of an empty text, so that a missing id can be told
// apart.
std::string HashOrNone(std::string_view text) { return text.empty() ? "None" : Utils::CalculateSHA1(text); }

/// The tick count of today's local midnight.
int64_t LocalToday() {
  const int64_t now = Clock::GetLocalTicks();
  // The remainder is the time since midnight: day 3 at 10:00 loses ten hours and becomes day 3 at
  // 0:00.
  return now - now % kTicksPerDay;
}

}  // namespace

void AnalyticsManager::OnCreate() {
  // A second manager stops here, with no queue, trackers or scene events set up.
  if (!BecomeTheInstance(*this, Instance)) return;
  Scenes::OnLoaded.Add(this, &AnalyticsManager::OnSceneLoaded);
  SetDeviceCloudDiagnosticsData();
  QueueManager.Init();
  _aliveTracker = GetObject().AddComponent<AnalyticsAliveTracker>();
  _idleTracker = GetObject().AddComponent<AnalyticsIdleTracker>();
  // Must come before GameStart is recorded: it compares the last record of the earlier run with
  // the last alive time, and a new record would be later than both.
  AddAliveEventIfNeeded();
  EventDataFactory::CreateUseTimeStart(UseTimeEventType::GameStart);
  AddDailyActiveEventIfNeeded();
  AddChangeEventsIfNeeded();
  if (Utils::IsIOS()) BackgroundEventListener::InitNative();
}

Routine AnalyticsManager::StartSending() {
  _aliveTracker->ResetTimer();
  _idleTracker->ResetTimer();
  // This holds back only the first send. Other triggers do not wait for it, as SendNextEventBatch
  // makes its own checks.
  co_await Until([] { return User::CanUseCloud(); });
  // Set again, as ids may have arrived during the wait.
  SetDeviceCloudDiagnosticsData();
  // An app without a library does not wait here.
  co_await Until([] { return !LibraryDataManager::Instance || LibraryDataManager::Instance->IsReady(); });
  SendNextEventBatch(false);
}

void AnalyticsManager::AddEventToBatch(const EventDataBase& record) {
  if (Instance && IsAnalyticsClientEnabled()) Instance->QueueManager.AddItemToQueue(record);
}

bool AnalyticsManager::ShouldLogDetails() {
  return Utils::IsEditor() && StoredSettings::GetInt(EDITOR_LOG_ANALYTICS_EVENTS_KEY) == 1;
}

int AnalyticsManager::GetNextEventID() { return Instance ? Instance->QueueManager.GetNextEventID() : 0; }

bool AnalyticsManager::IsAnalyticsClientEnabled() {
  return SettingsManager::ExtraSettings().useAnalytics && Instance && !Instance->IsBadClientVersion;
}

int AnalyticsManager::GetNextBatchCount(bool isAboutToPauseGame) const {
  // After a failure a batch holds 1 item, until a success brings back 100. A pause asks for 100
  // whatever failed before.
  return isAboutToPauseGame || _failuresCount == 0 ? kBatchCount : kBatchCountAfterFailure;
}

void AnalyticsManager::SendNextEventBatch(bool isGameAboutToPause) {
  const bool maySend = MivoGameModeManager::Instance && MivoGameModeManager::Instance->ShouldSendAnalyticsEvents;
  if (!IsAnalyticsClientEnabled() || !maySend || !QueueManager.HasItemsToSend() || !User::CanUseCloud() ||
      !MivoCloudManager::Instance) {
    return;
  }
  // A pause sends even while another batch is under way, and does not take the flag. An ordinary
  // send takes it before the routine starts: items stay queued until the reply, so a second send
  // could load them again.
  if (!isGameAboutToPause) {
    if (_isSendingToServerInProgress) return;
    _isSendingToServerInProgress = true;
  }
  // A send also restarts the three-minute wait for the next alive save.
  _aliveTracker->ResetTimer();
  StartRoutine(SendBatch(isGameAboutToPause));
}

Routine AnalyticsManager::SendBatch(bool isGameAboutToPause) {
  const int pauseCount = *AppLifecycleListener::ApplicationPauseCounter;
  std::optional<std::vector<QueueItem>> loaded;
  co_await QueueManager.LoadNextBatch(
      isGameAboutToPause, GetNextBatchCount(isGameAboutToPause), pauseCount,
      [&loaded](std::optional<std::vector<QueueItem>> items) { loaded = std::move(items); });
  // A load that hands over nothing ends here too. The flag must be released, or no later ordinary
  // send would start.
  if (!loaded || loaded->empty()) {
    _isSendingToServerInProgress = false;
    co_return;
  }
  // Shared, because the reply can come after this routine has ended. The callback holds the items
  // and the parameters, which also keeps the JSON behind the raw pointer alive.
  auto items = std::make_shared<std::vector<QueueItem>>(std::move(*loaded));
  Json events = Json::array();
  for (const QueueItem& item : *items) events.push_back(item.CreateObject());
  auto parameters = std::make_shared<Json>(Json::object());
  (*parameters)["client_event_data"] = {{"configGuid", QueueManager.GetConfigGuid()},
                                        {"clientTimestamp", Utils::GetTimeNow()},
                                        {"data", std::move(events)}};
  if (ShouldLogDetails()) {
    Utils::SystemLog(
        fmt::format("Analytics: Sending clientEvent batchCount[{}]\n{}", items->size(), WriteJson(*parameters)));
  }
  MivoCloudManager::Instance->SendOperation(
      "clientEvent", parameters.get(),
      {this,
       [this, items, parameters, pauseCount](const std::string& text) {
         // The app was paused while the request was under way, so the reply is ignored: nothing is
         // deleted and the failure count stays as it is. The flag is still released so that
         // sending can go on.
         if (pauseCount != *AppLifecycleListener::ApplicationPauseCounter) {
           Utils::SystemLog(
               "Analytics(Stopping): SendOperation: ApplicationPause Count is different. stopping process.");
           _isSendingToServerInProgress = false;
           return;
         }
         const AnalyticsResponse reply(text);
         // Read apart from the result, so that a failed reply can turn the client off as well.
         if (reply.isBadVersion) IsBadClientVersion = true;
         if (reply.IsResultOk()) {
           _failuresCount = 0;
           // Names the items of this batch, so that records queued in the meantime are not deleted
           // with them.
           QueueManager.DeleteEventItems(*items);
         } else {
           // The items are not deleted, and the next ordinary batch shrinks to one.
           ++_failuresCount;
         }
         _isSendingToServerInProgress = false;
         if (ShouldLogDetails()) {
           const std::string line =
               fmt::format("Analytics: Response clientEvent: message[{}]\n{}", reply.message, text);
           reply.IsResultOk() ? Utils::SystemLog(line) : Utils::SystemLogError(line);
         }
       }},
      false);
}

void AnalyticsManager::OnGamePause() {
  // Recorded before the send so that it can go into this batch. The request prepared below names
  // its id.
  const int eventId = EventDataFactory::CreateUseTimeEnd(UseTimeEventType::GamePause);
  SendNextEventBatch(true);
  PrepareClientLeftRequest(eventId);
}

void AnalyticsManager::PrepareClientLeftRequest(int analyticsEventId) {
  // A build that names no cloud could neither sign the request nor send it anywhere.
  if (!MivoCloudManager::Instance || MivoCloudManager::Instance->GetHost().empty()) return;
  Json data = Json::object();
  data["configGuid"] = QueueManager.GetConfigGuid();
  data["clientTimestamp"] = Utils::GetTimeNow();
  data["analyticsEventId"] = analyticsEventId;
  data["analyticsSceneName"] = ToString(CurrentSceneName);
  // No context becomes a JSON null.
  data["analyticsContext"] = *Context::Current ? Json(**Context::Current) : Json();
  data["gameSceneName"] = Scenes::GetActive().GetName();
  // The trail of the feature screens that are open.
  data["breadCrumb"] = *AFCBreadCrumbHandler::Path;
  LibraryDataManager* library = LibraryDataManager::Instance.Get();
  // Reads the mark and resets it in one step, so that the launch of another game is told once and
  // the next plain pause says false.
  data["isOpeningGame"] = library && std::exchange(library->IsAboutToLaunchOtherGame, false);
  std::string url;
  std::string token;
  MivoCloudManager::Instance->PrepareDataForRequest("clientLeft", data, url, token);
  // Nothing is sent here: the listener receives a request that is ready to go.
  BackgroundEventListener::SetRequestData(url, token, MivoCloudManager::Instance->GetXApiKey());
}

void AnalyticsManager::OnGameResume() {
  SetDeviceCloudDiagnosticsData();
  QueueManager.LoadEventFilesNames();
  EventDataFactory::CreateUseTimeStart(UseTimeEventType::GameResume);
  AddDailyActiveEventIfNeeded();
  AddChangeEventsIfNeeded();
  // Time spent away must not count as idleness. An idle stretch ends here without an IdleEnd
  // record, as GameResume has just been made.
  _idleTracker->ResetTimer();
  // Comes last so that the records made above can go along.
  SendNextEventBatch(false);
}

void AnalyticsManager::OnSceneLoaded(Scene& scene, LoadMode mode) {
  const std::string name = scene.GetName();
  if (name == "ForParents") {
    SendSceneOpenEventIfNeeded(SceneName::ForParents, name);
  } else if (name == "CompanySplash") {
    // The splash becomes the current scene without a record, and PreviousSceneName stays as it
    // was.
    CurrentSceneName = SceneName::CompanySplash;
  } else {
    SendSceneOpenEventIfNeeded(name);
  }
  // A scene loaded on top of others can be recorded above, but starts no send.
  if (mode == LoadMode::Single) {
    SendNextEventBatch(false);
    SetCloudDiagnosticsValue("SceneName", name);
  }
}

void AnalyticsManager::SendSceneOpenEventIfNeeded(std::string_view gameSceneName) {
  const std::optional<SceneName> mapped = SettingsManager::ExtraSettings().sceneMap.GetSceneName(gameSceneName);
  // A scene that the settings do not map makes no record and leaves the current scene as it is.
  if (!mapped) return;
  if (*mapped == SceneName::CompanySplash) {
    CurrentSceneName = SceneName::CompanySplash;
    return;
  }
  SendSceneOpenEventIfNeeded(*mapped, gameSceneName);
}

void AnalyticsManager::SendSceneOpenEventIfNeeded(SceneName sceneName, std::string_view gameSceneName) {
  // Loading the current scene again makes no second record.
  if (sceneName != CurrentSceneName) ReportSceneOpen(sceneName, gameSceneName);
}

// Records the opening but leaves the current and previous scene alone, so a later check for a
// change still compares with the old scene.
void AnalyticsManager::SendSceneOpenEvent(SceneName sceneName, std::string_view gameSceneName) {
  EventDataFactory::CreateSceneOpen(sceneName, std::string(gameSceneName));
}

void AnalyticsManager::ReportSceneOpen(SceneName sceneName, std::string_view gameSceneName) {
  EventDataFactory::CreateSceneOpen(sceneName, std::string(gameSceneName));
  // Must come before the next line, which overwrites the scene being left.
  PreviousSceneName = CurrentSceneName;
  CurrentSceneName = sceneName;
}

double AnalyticsManager::GetActiveTime() {
  // The tracker is checked too, as OnCreate sets the instance before it adds the tracker.
  return Instance && Instance->_idleTracker ? Instance->_idleTracker->ActiveTime() : 0;
}

int64_t AnalyticsManager::GetTimeNow() { return Utils::GetTimeNow(); }

void AnalyticsManager::DeleteAllData() {
  QueueManager.DeleteAllData();
  ChangeTrackingManager::DeleteAllData();
}

std::string AnalyticsManager::GetLog() const {
  return fmt::format("D: \n{}\n{}", QueueManager.GetLog(), ChangeTrackingManager::GetLog());
}

void AnalyticsManager::AddAliveEventIfNeeded() {
  const int64_t lastEventTime = QueueManager.GetLastEventTimestamp();
  const std::optional<GameTimestamp> alive = AnalyticsAliveTracker::GetLastAliveSaveTime();
  // A time of 0 counts as unknown. With the last record at 10:00 and an alive save at 10:06, this
  // adds a record for 10:06 under the saved game's id, which can be another game's where the file
  // is shared.
  if (lastEventTime != 0 && alive && alive->timestamp != 0 && lastEventTime < alive->timestamp) {
    EventDataFactory::CreateAlive(alive->gameId, alive->timestamp);
  }
}

std::string AnalyticsManager::GetDailyActiveSavedTimeKey() {
  return Utils::GetKeyForEnvironment("MivoCore_Analytics_DailyActive_SavedTime");
}

void AnalyticsManager::AddDailyActiveEventIfNeeded() {
  const int64_t saved = Utils::GetLongStoredSetting(GetDailyActiveSavedTimeKey(), 0);
  const int64_t today = LocalToday();
  // Tested for equality, so a clock set back to an earlier day also counts as a new day.
  if (saved != 0 && saved == today) return;
  EventDataFactory::CreateDailyActiveEvent();
  Utils::SetLongStoredSetting(GetDailyActiveSavedTimeKey(), today);
}

void AnalyticsManager::AddChangeEventsIfNeeded() { ChangeTrackingManager::AddEventsIfNeeded(); }

void AnalyticsManager::SetDeviceCloudDiagnosticsData() {
  SetCloudDiagnosticsValue("MivoCloudID", KeychainManager::GetString(User::MIVO_CLOUD_ID_KEY));
  SetCloudDiagnosticsValue("MivoCoreVersion", std::to_string(MivoCloudManager::MIVOCORE_VERSION));
  SetCloudDiagnosticsValue("MivoAltID", MivoCloudDuplicatedDeviceTracker::GetAID());
  SetCloudDiagnosticsValue("LocalDeviceID", HashOrNone(User::GetUserUUID()));
  SetCloudDiagnosticsValue("CloudDeviceID", HashOrNone(User::GetDeviceToken()));
}

void AnalyticsManager::SetCloudDiagnosticsValue(std::string_view key, std::string_view value) {
  // A value of nothing but blanks becomes "NONE"; others are kept untrimmed.
  cloudDiagnostics[std::string(key)] = Trim(value).empty() ? "NONE" : std::string(value);
}

std::string AnalyticsManager::GetCloudDiagnosticsValue(std::string_view key) {
  const auto found = cloudDiagnostics.find(key);
  // A key that was never set gives an empty text, while a blank value gives "NONE".
  return found == cloudDiagnostics.end() ? "" : found->second;
}

}  // namespace mivo
