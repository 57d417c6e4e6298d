#pragma once

#include <nlohmann/json.hpp>

#include <thread>

#include "cloud/analytics/analytics_manager.h"
#include "cloud/analytics/event_type.h"
#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_game_mode_manager.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "engine/storage/background_work.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/settings_manager.h"

namespace mivo {

/// A game against the stand-in whose analytics may send once the device is registered and the game mode asked.
class AnalyticsTest : public CloudTest {
 protected:
  static EventQueueManager& Queue() { return AnalyticsManager::Instance->QueueManager; }

  /// Registered, with the service told of the device's changes, so that the game mode is asked.
  void Register() {
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
    WaitUntil([] { return *MivoGameModeManager::IsReceivcedGameMode; });
  }

  /// Sends batch after batch until nothing is left to send.
  void SendAll() {
    WaitUntil([] {
      AnalyticsManager::Instance->SendNextEventBatch(false);
      return !Queue().HasItemsToSend();
    });
    WaitUntil([] { return BackgroundWork::GetPendingCount() == 0; });
  }

  /// Until the files asked for are written and deleted, without a frame passing.
  static void WaitForTheLane() {
    while (BackgroundWork::GetPendingCount() > 0) std::this_thread::sleep_for(1ms);
  }

  /// Sends one batch, once the device may use the cloud and no other batch is on its way, and waits for its answer.
  void SendBatch() {
    WaitUntil([] { return User::CanUseCloud() && !AnalyticsManager::Instance->IsSendingToServerInProgress(); });
    const size_t calls = _cloud.GetCalls().size();
    WaitUntil([&] {
      if (_cloud.GetCalls().size() > calls) return true;
      AnalyticsManager::Instance->SendNextEventBatch(false);
      return false;
    });
    WaitUntil([] { return !AnalyticsManager::Instance->IsSendingToServerInProgress(); });
  }

  /// The records that the service was sent, parsed.
  std::vector<Json> SentEvents() const {
    std::vector<Json> events;
    for (const std::string& text : _cloud.GetSentEvents()) events.push_back(Json::parse(text));
    return events;
  }

  /// The items of the user-interaction records in memory, each as one JSON array.
  static std::vector<std::string> Interactions() {
    std::vector<std::string> found;
    for (const QueueItem& item : Queue().GetQueueItems()) {
      const Json record = item.CreateObject();
      if (record.at("type") == static_cast<int>(EventType::UserInteraction)) found.push_back(record.at("data").dump());
    }
    return found;
  }

  /// The records in memory, by type.
  static std::vector<int> QueuedTypes() {
    std::vector<int> types;
    for (const QueueItem& item : Queue().GetQueueItems()) types.push_back(item.CreateObject().at("type").get<int>());
    return types;
  }
};

}  // namespace mivo
