/*
 * Notes whether the player still touches the screen and whether the app still runs. The idle
 * tracker adds up active time frame by frame, records where idle stretches start and end, and asks
 * the manager to send. The alive tracker saves the time to a file in a loop, which a send starts
 * afresh, and the next start of the app reads it back.
 */
#include "cloud/analytics/analytics_trackers.h"

#include "cloud/analytics/analytics_manager.h"
#include "cloud/analytics/event_data_factory.h"
#include "engine/input/input.h"
#include "engine/storage/background_work.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/record_files.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(AnalyticsIdleTracker, Component);
REGISTER_COMPONENT(AnalyticsAliveTracker, Component);

namespace {

/// Private on Android; shared with the maker's other apps elsewhere.
bool UsesSharedFile() { return !Utils::IsAndroid() && !FileManager::instance->GetSharedFolderPath().empty(); }

}  // namespace

float AnalyticsIdleTracker::GetTimeNow() { return static_cast<float>(Time::GetTime()); }

// Counts as a touch, so the idle minute starts anew. The active time is kept.
void AnalyticsIdleTracker::ResetTimer() {
  _lastInputTime = GetTimeNow();
  _isIdle = false;
}

void AnalyticsIdleTracker::OnFrame() {
  const bool pressed = Input::PrimaryWentDown();
  if (_isIdle) {
    if (!pressed) return;
    EventDataFactory::CreateUseTimeStart(UseTimeEventType::IdleEnd);
    // The player may come back on a later day than the one on which they went idle.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->AddDailyActiveEventIfNeeded();
    ResetTimer();
    // Comes last so that the records just made can be in the batch.
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->SendNextEventBatch(false);
    return;
  }
  if (pressed) _lastInputTime = GetTimeNow();
  // The minute before idleness counts as active: after a last touch at 100 s, time adds up until
  // 160 s and then stops.
  if (GetTimeNow() - _lastInputTime > IDLE_TIME) {
    EventDataFactory::CreateUseTimeEnd(UseTimeEventType::IdleStart);
    _isIdle = true;
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->SendNextEventBatch(false);
  } else {
    _activeTime += Time::GetDelta();
  }
}

void AnalyticsAliveTracker::ResetTimer() {
  if (!AnalyticsManager::IsAnalyticsClientEnabled()) return;
  // The old loop must stop first, or two would save side by side. Sends less than three minutes
  // apart keep putting the save off.
  _loop.Stop();
  _loop = StartRoutine(TrackAlive());
}

Routine AnalyticsAliveTracker::TrackAlive() {
  while (true) {
    co_await Seconds(SAVE_INTERVAL);
    SaveCurrentTime();
  }
}

std::string AnalyticsAliveTracker::GetKey(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

std::optional<GameTimestamp> AnalyticsAliveTracker::GetLastAliveSaveTime() {
  const std::string name = GetKey(KEY);
  // Must choose between the shared and the private folder just as SaveCurrentTime does, or it
  // would read a file that is not written.
  return UsesSharedFile() ? Utils::TryLoadSerializableClassFromSharedTextFile<GameTimestamp>(name)
                          : Utils::TryLoadSerializableClassFromTextFile<GameTimestamp>(name);
}

void AnalyticsAliveTracker::SaveCurrentTime() {
  const std::string json = ToJson(GameTimestamp{SettingsManager::MainSettings().gameId, Utils::GetTimeNow()});
  if (AnalyticsManager::ShouldLogDetails())
    Utils::SystemLog(fmt::format("Analytics: Adding alive tracking data[{}]", json));
  const Folder folder(UsesSharedFile() ? FileManager::instance->GetSharedFolderPath()
                                       : FileManager::instance->GetFolderPath());
  const std::string name = GetKey(KEY);
  // The work holds copies and does not touch the component, which may be gone by then. A failed
  // write is logged, and the loop saves again after its next wait.
  BackgroundWork::Run(folder.PathOf(name), [folder, name, json] {
    try {
      folder.Write(name, json);
    } catch (const StorageError& error) {
      Utils::SystemLogException(fmt::format("SaveTextFile: Failed! path[{}]", folder.PathOf(name)), error);
    }
  });
}

}  // namespace mivo
