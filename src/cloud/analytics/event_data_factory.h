#pragma once

#include "cloud/analytics/event_data.h"

namespace mivo {

/// Makes the framework's records: each call fills the common fields and queues the record.
namespace EventDataFactory {

/// The number, game, build, time and context of a record whose own fields are set.
void AddBaseData(EventDataBase& eventData);
/// Time stamps become a counter, so that a batch can be read in order. Nothing in the app turns it on.
void StartBatchDebuggingMode();
void StopBatchDebuggingMode();

void CreateDeviceNew();
void CreateDeviceModified();
void CreateDownloadInstall();
void CreateDownloadUpdate();
void CreateDownloadReinstall();
void CreateGameStart();
void CreateGameResume();
void CreateGamePause();
void CreateIdleStarted();
void CreateIdleEnded();
void CreateUseTimeStart(UseTimeEventType useTimeEventType);
/// Gives the record's number.
int CreateUseTimeEnd(UseTimeEventType useTimeEventType);
void CreateSceneOpen(SceneName sceneName, std::string gameSceneName);
void CreateAlive(int gameId, int64_t timestamp);
void CreateParentalGateOpened(ParentalGateType gateType, std::string context);
void CreateParentalGateClosed(ParentalGateType gateType, std::string context);
void CreateParentalGateFailed(ParentalGateType gateType, std::string context);
void CreateParentalGateSucceeded(ParentalGateType gateType, std::string context);
void CreateUserInteraction(std::vector<std::string> items);
void CreateGameEvent(std::vector<std::string> items);
void CreateDailyActiveEvent();

}  // namespace EventDataFactory

namespace RateUsEventDataFactory {
void Create(RateUsEventType rateUsEventType, std::string extraData = {});
}

namespace SnapshotEventDataFactory {
void CreateSaveScreenshotClick();
void CreateBannerClick(int targetGameId, int position, bool isInstalled);
}  // namespace SnapshotEventDataFactory

namespace GameUpdateEventDataFactory {
void Create(GameUpdateEventType gameUpdateEventType);
}

namespace GameContentEventDataFactory {
void Create(GameContentEventType gameContentEventType, std::string contentId, int position);
}

}  // namespace mivo
