/*
 * Restores two flags from the last run, then replaces them with the cloud's answer and stores that
 * for the next start. GetGameMode waits until the user is ready, sends "gameConfig" and passes a
 * successful reply to Apply, which updates the fields, saves the flags and raises the event. A
 * failed reply changes nothing.
 */
#include "cloud/client/mivo_game_mode_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "framework/app/manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"

namespace mivo {

REGISTER_COMPONENT(MivoGameModeManager, Component);

const Config Config::Default{};

namespace {

bool IsOne(std::string_view text) { return text == "1"; }

}  // namespace

MivoGameModeResponse::MivoGameModeResponse(std::string_view responseText)
    : Response(responseText, "MivoCore.MivoGameMode.MivoGameModeResponse") {
  // Without verified data the fields keep their defaults, so the manager checks IsResultOk before
  // it applies them.
  if (!TakeVerifiedData()) return;
  // Just the exact text "1" switches a flag on; "0", "true" and an empty text all count as off.
  isGameInReview = IsOne(GetStringFromJWTData("is_game_in_review", true));
  shouldSendAnalyticsEvents = IsOne(GetStringFromJWTData("should_send_analytics_events", true));
  const std::string configText = GetStringFromJWTData("config", true);
  // A configuration that is absent or cannot be read falls back to the default and leaves the two
  // flags valid.
  if (!configText.empty())
    config = Utils::TryLoadSerializableClassFromString<Config>(configText).value_or(Config::Default);
}

void MivoGameModeManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  // With nothing stored yet, the defaults 1 and 0 mean under review and no analytics, until a
  // reply says otherwise.
  IsGameInReview = StoredSettings::GetInt(Keys::IS_GAME_IN_REVIEW, 1) == 1;
  ShouldSendAnalyticsEvents = StoredSettings::GetInt(Keys::SHOULD_SEND_ANALYTICS_EVENTS, 0) == 1;
  PrintGameModeInfo(true);
}

Routine MivoGameModeManager::GetGameMode() {
  // Reads and raises the flag in one step: the first call gets false and goes on, a second gets
  // true and leaves. The wait below is covered too, so a start and a resume close together send
  // one request.
  if (std::exchange(_isGettingGameModeInProgress, true)) co_return;
  co_await Until([] { return *User::IsReadyForUserSpecificData; });
  if (!MivoCloudManager::Instance) {
    // Each way out past the guard has to lower the flag, or later calls would stop at the guard.
    _isGettingGameModeInProgress = false;
    co_return;
  }
  auto data = std::make_shared<Json>(Json::object());
  MivoCloudManager::Instance->SendOperation("gameConfig", data.get(), {this, [this, data](const std::string& text) {
                                                                         const MivoGameModeResponse reply(text);
                                                                         reply.Log("gameConfig");
                                                                         if (reply.IsResultOk()) Apply(reply);
                                                                         _isGettingGameModeInProgress = false;
                                                                       }});
}

void MivoGameModeManager::Apply(const MivoGameModeResponse& response) {
  IsGameInReview = response.isGameInReview;
  ShouldSendAnalyticsEvents = response.shouldSendAnalyticsEvents;
  CurrentConfig = response.config;
  // Stored as 1 or 0 because OnCreate compares with 1.
  StoredSettings::SetInt(Keys::IS_GAME_IN_REVIEW, IsGameInReview ? 1 : 0);
  StoredSettings::SetInt(Keys::SHOULD_SEND_ANALYTICS_EVENTS, ShouldSendAnalyticsEvents ? 1 : 0);
  *IsReceivcedGameMode = true;
  PrintGameModeInfo(false);
  // Comes last, so that handlers find the new values both in the fields and in the store.
  OnGameModeReceivedAction();
}

void MivoGameModeManager::PrintGameModeInfo(bool isLocal) const {
  Utils::SystemLog(fmt::format("GameInfo: {}\nR: {}\nA: {}\n", isLocal ? "Local" : "Remote",
                               IsGameInReview ? "True" : "False", ShouldSendAnalyticsEvents ? "True" : "False"));
}

}  // namespace mivo
