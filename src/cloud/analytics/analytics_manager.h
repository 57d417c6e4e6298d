#pragma once

#include "cloud/analytics/event_queue_manager.h"

namespace mivo {

class AnalyticsAliveTracker;
class AnalyticsIdleTracker;

/// The analytics client. It queues every record that a factory makes, sends batches of them with "clientEvent" at
/// start, on resume, on scene loads, when the player goes idle or comes back and at pause, and reports on its own
/// how the app is used (Part of that is in its trackers).
class AnalyticsManager : public Component {
  ENGINE_TYPE(AnalyticsManager);

 public:
  static constexpr std::string_view EDITOR_LOG_ANALYTICS_EVENTS_KEY = "MivoCore_Editor_LogAnalyticsEvents";
  /// In the editor, with its setting on, the client logs every record and batch in detail.
  static bool ShouldLogDetails();

  static inline Ref<AnalyticsManager> Instance;

  SceneName CurrentSceneName = SceneName::None;
  SceneName PreviousSceneName = SceneName::None;
  EventQueueManager QueueManager;
  /// The service refused this version of the app: nothing more is queued or sent in this run.
  bool IsBadClientVersion = false;

  /// Queues the record while the client is enabled; else it is dropped. Harmless without a manager.
  static void AddEventToBatch(const EventDataBase& record);
  /// 0 without a manager.
  static int GetNextEventID();
  static bool IsAnalyticsClientEnabled();
  void SendNextEventBatch(bool isGameAboutToPause);
  int GetNextBatchCount(bool isAboutToPauseGame) const;
  bool IsSendingToServerInProgress() const { return _isSendingToServerInProgress; }

  void OnGamePause();
  void OnGameResume();

  void SendSceneOpenEventIfNeeded(std::string_view gameSceneName);
  void SendSceneOpenEventIfNeeded(SceneName sceneName, std::string_view gameSceneName);
  void SendSceneOpenEvent(SceneName sceneName, std::string_view gameSceneName);

  /// Seconds of use in this run, without the idle stretches.
  static double GetActiveTime();
  static int64_t GetTimeNow();
  static bool CanCurrentSceneHaveCreative() { return true; }

  void DeleteAllData();
  std::string GetLog() const;

  // What the app's own use tells
  void AddAliveEventIfNeeded();
  static std::string GetDailyActiveSavedTimeKey();
  void AddDailyActiveEventIfNeeded();
  void AddChangeEventsIfNeeded();

  /// The values that a crash report would carry. This build has no crash reporter, so they are only kept here.
  void SetDeviceCloudDiagnosticsData();
  static void SetCloudDiagnosticsValue(std::string_view key, std::string_view value);
  static std::string GetCloudDiagnosticsValue(std::string_view key);

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(StartSending()); }
  Routine StartSending();
  Routine SendBatch(bool isGameAboutToPause);
  void OnSceneLoaded(Scene& scene, LoadMode mode);
  void ReportSceneOpen(SceneName sceneName, std::string_view gameSceneName);
  void PrepareClientLeftRequest(int analyticsEventId);

  Ref<AnalyticsAliveTracker> _aliveTracker;
  Ref<AnalyticsIdleTracker> _idleTracker;
  bool _isSendingToServerInProgress = false;
  int _failuresCount = 0;
};

}  // namespace mivo
