/*
 * Answers the game's request for its configuration and its batches of analytics events, and lets a
 * test steer both replies. The setters store flags, a delay and a message that the handlers read
 * again on each call, so a change takes effect without another launch. The reply text and its
 * verdict share the mutex, while the flags and the delay are read without it.
 */
#include <nlohmann/json.hpp>

#include <thread>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

}  // namespace

void CloudStandIn::AnswerAnalytics() {
  Handle("gameConfig", [this](const Call& call) {
    // The hold ends by itself after 30 seconds, so a test that never lifts it can't block this
    // handler for good.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (_isGameModeHeld && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The flags travel as the strings "1" and "0", and the config as a string that itself contains
    // JSON.
    const Json verified{{"is_game_in_review", _isGameInReview ? "1" : "0"},
                        {"should_send_analytics_events", _shouldSendAnalyticsEvents ? "1" : "0"},
                        {"config", "{}"}};
    return AcceptSigned(call, verified.dump());
  });
  Handle("clientEvent", [this](const Call&) {
    // The wait comes before the lock, so setters aren't blocked meanwhile, and a message set
    // during the wait still reaches this reply.
    std::this_thread::sleep_for(std::chrono::milliseconds(_eventReplyDelay.load()));
    std::string message;
    bool isOk = true;
    {
      std::lock_guard lock(_mutex);
      message = _eventReplyMessage;
      isOk = _isEventReplyOk;
    }
    // Counted once the delay is over but before the reply is returned, so the count can rise
    // before the game has its answer.
    ++_answeredBatches;
    return Reply{.body = Json{{"result", isOk ? "1" : "0"}, {"status", "200"}, {"message", message}}.dump()};
  });
}

void CloudStandIn::SetGameMode(bool isGameInReview, bool shouldSendAnalyticsEvents) {
  _isGameInReview = isGameInReview;
  _shouldSendAnalyticsEvents = shouldSendAnalyticsEvents;
}

void CloudStandIn::SetEventReply(int delayMilliseconds, std::string message, bool isOk) {
  _eventReplyDelay = delayMilliseconds;
  std::lock_guard lock(_mutex);
  _eventReplyMessage = std::move(message);
  _isEventReplyOk = isOk;
}

std::vector<std::string> CloudStandIn::GetSentEvents() const {
  std::vector<std::string> events;
  for (const Call& call : GetCalls()) {
    if (call.op != "clientEvent") continue;
    const Json payload = Json::parse(call.payload);
    for (const Json& event : payload.at("client_event_data").at("data")) events.push_back(event.dump());
  }
  return events;
}

}  // namespace testing_support
