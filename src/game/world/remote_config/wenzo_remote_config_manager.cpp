/*
 * Fetches the world map's remote configuration through the cloud and caches it for the map's marks
 * and widgets. FetchConfig runs at start and on each resume; it waits for the cloud, sends one
 * operation, and parses the reply in CloudResponse. An Ok reply replaces _data and starts the
 * picture downloads, and OnTextureDownloadedAction then tells listeners about each picture that
 * succeeds. After a failed reply the earlier configuration stays in use.
 */
#include "game/world/remote_config/wenzo_remote_config_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/manager.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"

namespace game {

REGISTER_COMPONENT(WenzoRemoteConfigManager, Component);

using ZoneBuildingItem = ConfigData::ZoneBuildingItem;

WenzoRemoteConfigManager::CloudResponse::CloudResponse(std::string_view responseText)
    : Response(responseText, "Wenzo.WenzoRemoteConfigManager.CloudResponse") {
  if (!TakeVerifiedData()) return;
  const std::string configText = GetStringFromJWTData("config_data", true);
  std::optional<ConfigData> config;
  if (!configText.empty()) config = Utils::TryLoadSerializableClassFromString<ConfigData>(configText);
  // Text that is empty or does not parse turns a verified reply into an Error, so FetchConfig
  // keeps the data it has.
  if (!config) {
    resultType = ResultType::Error;
    return;
  }
  configData = MakeShared<ConfigData>(std::move(*config));
}

void WenzoRemoteConfigManager::OnCreate() {
  if (!BecomeTheInstance(*this, Instance)) return;
  AppLifecycleListener::OnGameResumeAction.Add(this, &WenzoRemoteConfigManager::OnGameResume);
}

Routine WenzoRemoteConfigManager::FetchConfig() {
  // A resume during a running request is dropped; the routine already under way will bring the
  // answer.
  if (_isInProgress) co_return;
  _isInProgress = true;
  co_await Until([] { return User::CanUseCloud(); });
  Json parameters = Json::object();
  std::optional<std::string> replyText;
  // The callback writes into replyText by reference. That holds because the local lives in this
  // coroutine's frame, which waits below until the text is there.
  MivoCloudManager::Instance->SendOperation(std::string(OPERATION), &parameters,
                                            {this, [&replyText](const std::string& text) { replyText = text; }});
  co_await Until([&replyText] { return replyText.has_value(); });

  const CloudResponse response(*replyText);
  response.Log(OPERATION);
  if (response.IsResultOk()) {
    // Data() dereferences _data unchecked, so it must never become null.
    _data = response.configData ? response.configData : MakeShared<ConfigData>();
    DownloadTextures();
  } else {
    Utils::SystemLogError("Failed to get game remote config!");
  }
  _isInProgress = false;
}

void WenzoRemoteConfigManager::DownloadTextures() {
  RemoteAssetsManager& downloads = *RemoteAssetsManager::Instance;
  RemoteAssetsGCManager::AssetNames names;
  // The callback copies item and url, since a later fetch may replace _data before the download
  // ends.
  const auto download = [&](const ZoneBuildingItem& item, const std::string& url) {
    names.Add(downloads.DownloadTextureIfNeeded(url, {this, [item, url](RemoteAssetsManager::ResultType result) {
                                                        if (result == RemoteAssetsManager::ResultType::Success)
                                                          OnTextureDownloadedAction(item, url);
                                                      }}));
  };
  // For an updated, a playable and an early access item in that order, the first requests its icon
  // and cover, the second its cover if it has one, and the third its cover alone.
  for (size_t i = 0; i < _data->zoneBuildingItems.size(); ++i) {
    const ZoneBuildingItem& item = _data->zoneBuildingItems[i];
    if (item.type == ZoneBuildingItem::Type::Playable) {
      if (!item.coverUrl.empty()) download(item, item.coverUrl);
      continue;
    }
    // Only the update widget shows an icon, and it shows the first item's.
    if (i == 0) download(item, item.iconUrl);
    download(item, item.coverUrl);
  }
  RemoteAssetsGCManager::SetRequiredTextures(std::string(TEXTURES_GROUP_KEY), names, /*areSharedAssets=*/false);
}

}  // namespace game
