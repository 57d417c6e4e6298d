#pragma once

#include <nlohmann/json.hpp>

#include <map>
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

  /// The items of the user-interaction records, sent or still in memory, each as one JSON array, by their ids. The
  /// device may register and send a batch at any time, and a batch on its way is both sent and in memory.
  std::vector<std::string> Interactions() const {
    std::map<int, std::string> found;
    const auto add = [&](const Json& record) {
      if (record.value("type", 0) == static_cast<int>(EventType::UserInteraction)) {
        found.emplace(record.at("id").get<int>(), record.at("data").dump());
      }
    };
    for (const Json& record : SentEvents()) add(record);
    for (const QueueItem& item : Queue().GetQueueItems()) add(item.CreateObject());
    std::vector<std::string> items;
    for (auto& [id, data] : found) items.push_back(std::move(data));
    return items;
  }

  /// The records in memory, by type.
  static std::vector<int> QueuedTypes() {
    std::vector<int> types;
    for (const QueueItem& item : Queue().GetQueueItems()) types.push_back(item.CreateObject().at("type").get<int>());
    return types;
  }
};

}  // namespace mivo
