/*
 * Carries app content through links, as a signed token after the "?". An incoming link waits until
 * the cloud can be used, is decoded with the user's passphrase and parsed, and its content is
 * offered to the game a few frames later. A link that fails on the way is dropped, in most cases
 * with a log entry.
 */
#include "cloud/client/deep_link_manager.h"

#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "framework/app/game_settings.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/jwt_service.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// The game gets its scene ready before it is offered a target.
constexpr int kFramesBeforeOffer = 3;

}  // namespace

REGISTER_COMPONENT(DeepLinkManager, Component);

std::string DeepLinkManager::AddDataToUrl(std::string_view url, const AppContentData& content) {
  const GameSettings& game = SettingsManager::MainSettings();
  const Data data{.gameId = game.gameId, .buildNumber = game.bundleVersionCode, .appContentData = content};
  return std::string(url) + "?" + JWTService::GenerateToken(data, User::GetJwtPassphrase());
}

bool DeepLinkManager::InvokeDeepLinkContentAction(const AppContentData& content) {
  // When no handler gives an answer, the action counts as not taken.
  return (*TryUseDeepLinkContentAction)(content).value_or(false);
}

void DeepLinkManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  Device::OnLinkActivated.Add(this, &DeepLinkManager::OnDeepLinkActivated);
  // A link that started the app is picked up here and takes the same path as one that arrives
  // while it runs.
  if (const std::string& launchLink = Device::Current().GetLaunchLink(); !launchLink.empty())
    OnDeepLinkActivated(launchLink);
}

void DeepLinkManager::OnDeepLinkActivated(const std::string& url) {
  // A newer link replaces one that still waits.
  RestartRoutine(_waitForCloud, HandleWhenCloudIsReady(url));
}

// The address is taken by value, because the routine outlives the call that passed it.
Routine DeepLinkManager::HandleWhenCloudIsReady(std::string url) {
  while (!User::CanUseCloud()) co_await NextFrame();
  Handle(url);
}

void DeepLinkManager::Handle(const std::string& url) {
  const std::vector<std::string> pieces = Split(url, '?');
  if (pieces.size() < 2) return;
  const std::optional<std::string> json = JWTService::Decode(pieces[1], User::GetJwtPassphrase(), true);
  if (!json || json->empty()) {
    Utils::SystemLogError(fmt::format("OnDeepLinkActivated: json is null or empty! jwt[{}] url[{}]", pieces[1], url));
    return;
  }
  const std::optional<Data> data = TryFromJson<Data>(*json);
  if (!data) {
    Utils::SystemLogError(fmt::format("OnDeepLinkActivated: Can't get data! json[{}] url[{}]", *json, url));
    return;
  }
  // Assigned before the check, so a link without content also clears what an earlier one left.
  _lastContent = data->appContentData;
  if (!_lastContent) {
    Utils::SystemLogError(fmt::format("LastContent is null! json[{}] url[{}]", *json, url));
    return;
  }
  StartRoutine(OfferAfterFrames());
}

Routine DeepLinkManager::OfferAfterFrames() {
  for (int frame = 0; frame < kFramesBeforeOffer; ++frame) co_await NextFrame();
  // Read again after the wait, so the offer uses the content of the latest link handled by then.
  if (_lastContent) InvokeDeepLinkContentAction(*_lastContent);
}

}  // namespace mivo
