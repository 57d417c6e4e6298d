#include "cloud/analytics/event_data_factory.h"

#include "cloud/analytics/analytics_manager.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/crypto/crypto.h"
#include "engine/device/device.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"

namespace mivo {

namespace {

PerRun<std::optional<int64_t>> debuggingTimestamp;

/// Fills the common fields of a record whose own are set, and queues it.
template <class Record>
int Queue(Record record, EventType type) {
  record.type = type;
  EventDataFactory::AddBaseData(record);
  AnalyticsManager::AddEventToBatch(record);
  return record.id;
}

template <class Record>
void QueueGate(EventType type, ParentalGateType gateType, std::string context) {
  Record record;
  record.gateType = gateType;
  record.pgContext = std::move(context);
  Queue(std::move(record), type);
}

template <class Record>
void QueueDownload(EventType type) {
  Record record;
  record.newBuildNumber = SettingsManager::MainSettings().bundleVersionCode;
  record.newMivocoreVersion = MivoCloudManager::MIVOCORE_VERSION;
  Queue(std::move(record), type);
}

template <class Record>
int QueueUseTime(EventType type, UseTimeEventType useTimeEventType) {
  Record record;
  record.useTimeEventType = useTimeEventType;
  return Queue(std::move(record), type);
}

template <class Record>
void QueueItems(EventType type, std::vector<std::string> items) {
  Record record;
  record.items = std::move(items);
  Queue(std::move(record), type);
}

}  // namespace

void EventDataFactory::AddBaseData(EventDataBase& eventData) {
  eventData.id = AnalyticsManager::GetNextEventID();
  const GameSettings& settings = SettingsManager::MainSettings();
  eventData.gameId = settings.gameId;
  eventData.buildNumber = settings.bundleVersionCode;
  eventData.mivocoreVersion = MivoCloudManager::MIVOCORE_VERSION;
  eventData.timestamp = Utils::GetTimeNow();
  eventData.context = *Context::Current;
  if (*debuggingTimestamp) eventData.timestamp = ++**debuggingTimestamp;
}

void EventDataFactory::StartBatchDebuggingMode() { *debuggingTimestamp = Utils::GetTimeNow(); }
void EventDataFactory::StopBatchDebuggingMode() { debuggingTimestamp.reset(); }

void EventDataFactory::CreateDeviceNew() {
  const DeviceFacts& facts = Device::Current().GetFacts();
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  EventDataDeviceNew record;
  record.model = facts.model;
  record.system = facts.operatingSystem;
  record.platform = Utils::GetPlatformTypeForCloud();
  record.identifierForVendor = (Utils::IsEditor() ? "Editor_" : "GUID_") + Crypto::NewGuid();
  record.isSimulator = Utils::IsEditor();
  record.language = locale.language;
  record.country = locale.country;
  record.timezone = Utils::GetLocalTimeZoneDSTOffset();
  Queue(std::move(record), EventType::DeviceNew);
}

void EventDataFactory::CreateDeviceModified() {
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  EventDataDeviceModified record;
  record.system = Device::Current().GetFacts().operatingSystem;
  record.language = locale.language;
  record.country = locale.country;
  record.timezone = Utils::GetLocalTimeZoneDSTOffset();
  Queue(std::move(record), EventType::DeviceModified);
}

void EventDataFactory::CreateDownloadInstall() { QueueDownload<EventDataDownloadInstall>(EventType::DownloadInstall); }
void EventDataFactory::CreateDownloadUpdate() { QueueDownload<EventDataDownloadUpdate>(EventType::DownloadUpdate); }
void EventDataFactory::CreateDownloadReinstall() {
  QueueDownload<EventDataDownloadReinstall>(EventType::DownloadReinstall);
}

void EventDataFactory::CreateGameStart() { Queue(EventDataGameStart(), EventType::GameStart); }
void EventDataFactory::CreateGameResume() { Queue(EventDataGameResume(), EventType::GameResume); }
void EventDataFactory::CreateGamePause() { Queue(EventDataGamePause(), EventType::GamePause); }
void EventDataFactory::CreateIdleStarted() { Queue(EventDataIdleStarted(), EventType::IdleStarted); }
void EventDataFactory::CreateIdleEnded() { Queue(EventDataIdleEnded(), EventType::IdleEnded); }

void EventDataFactory::CreateUseTimeStart(UseTimeEventType useTimeEventType) {
  QueueUseTime<EventDataUseTimeStart>(EventType::UseTimeStart, useTimeEventType);
}

int EventDataFactory::CreateUseTimeEnd(UseTimeEventType useTimeEventType) {
  return QueueUseTime<EventDataUseTimeEnd>(EventType::UseTimeEnd, useTimeEventType);
}

void EventDataFactory::CreateSceneOpen(SceneName sceneName, std::string gameSceneName) {
  EventDataSceneOpen record;
  record.scene = sceneName;
  record.gameSceneName = std::move(gameSceneName);
  Queue(std::move(record), EventType::SceneOpen);
}

void EventDataFactory::CreateAlive(int gameId, int64_t timestamp) {
  EventDataAlive record;
  record.targetGameId = gameId;
  record.targetTimestamp = timestamp;
  Queue(std::move(record), EventType::Alive);
}

void EventDataFactory::CreateParentalGateOpened(ParentalGateType gateType, std::string context) {
  QueueGate<EventDataParentalGateOpened>(EventType::ParentalGateOpened, gateType, std::move(context));
}
void EventDataFactory::CreateParentalGateClosed(ParentalGateType gateType, std::string context) {
  QueueGate<EventDataParentalGateClosed>(EventType::ParentalGateClosed, gateType, std::move(context));
}
void EventDataFactory::CreateParentalGateFailed(ParentalGateType gateType, std::string context) {
  QueueGate<EventDataParentalGateFailed>(EventType::ParentalGateFailed, gateType, std::move(context));
}
void EventDataFactory::CreateParentalGateSucceeded(ParentalGateType gateType, std::string context) {
  QueueGate<EventDataParentalGateSucceeded>(EventType::ParentalGateSucceeded, gateType, std::move(context));
}

void EventDataFactory::CreateUserInteraction(std::vector<std::string> items) {
  QueueItems<EventDataUserInteraction>(EventType::UserInteraction, std::move(items));
}
void EventDataFactory::CreateGameEvent(std::vector<std::string> items) {
  QueueItems<EventDataGameEvent>(EventType::GameEvent, std::move(items));
}

void EventDataFactory::CreateDailyActiveEvent() {
  DailyActiveEvent record;
  record.localTimestamp = Utils::GetTimeNow() + int64_t{Clock::GetUtcOffsetSeconds()} * 1000;
  Queue(std::move(record), EventType::DailyActive);
}

void RateUsEventDataFactory::Create(RateUsEventType rateUsEventType, std::string extraData) {
  RateUsEventData record;
  record.rateUsEventType = rateUsEventType;
  record.extraData = std::move(extraData);
  Queue(std::move(record), EventType::RateUs);
}

void SnapshotEventDataFactory::CreateSaveScreenshotClick() {
  SnapshotEventDataSaveScreenshotClick record;
  record.snapshotEventType = SnapshotEventType::SaveScreenshotClick;
  Queue(std::move(record), EventType::Snapshot);
}

void SnapshotEventDataFactory::CreateBannerClick(int targetGameId, int position, bool isInstalled) {
  SnapshotEventDataBannerClick record;
  record.snapshotEventType = SnapshotEventType::BannerClick;
  record.targetGameId = targetGameId;
  record.position = position;
  record.isInstalled = isInstalled;
  Queue(std::move(record), EventType::Snapshot);
}

void GameUpdateEventDataFactory::Create(GameUpdateEventType gameUpdateEventType) {
  GameUpdateEventData record;
  record.gameUpdateEventType = gameUpdateEventType;
  Queue(std::move(record), EventType::Feature_GameUpdate);
}

void GameContentEventDataFactory::Create(GameContentEventType gameContentEventType, std::string contentId,
                                         int position) {
  GameContentEventData record;
  record.gameContentEventType = gameContentEventType;
  record.contentId = std::move(contentId);
  record.position = position;
  Queue(std::move(record), EventType::GameContent);
}

}  // namespace mivo
