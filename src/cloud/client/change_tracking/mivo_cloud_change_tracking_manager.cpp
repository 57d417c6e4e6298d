/*
 * Compares what was last reported with the device and build as they are now, and sends only what
 * differs. A resume starts one routine that waits for the cloud, checks the device description,
 * then the build number, and finally tells User that the client's changes are synced. The two
 * checks run one after the other, each waiting for its reply. What was reported is remembered in
 * the keychain (hash) and the stored settings (build number), and only an Ok reply updates it,
 * apart from the first hash, which is stored unsent.
 */
#include "cloud/client/change_tracking/mivo_cloud_change_tracking_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/change_tracking/device_info.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/response.h"
#include "cloud/client/user.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/game_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/keychain_manager.h"

namespace mivo {

REGISTER_COMPONENT(MivoCloudChangeTrackingManager, Component);

std::string MivoCloudChangeTrackingManager::GetBuildNumberKey() {
  return std::string(STORED_SETTINGS_KEY_PREFIX) + "BuildNumber";
}

void MivoCloudChangeTrackingManager::OnGameResume() {
  if (!_isInProgress) StartRoutine(UpdateCloudIfNeeded());
}

Routine MivoCloudChangeTrackingManager::UpdateCloudIfNeeded() {
  // Checked here as well as in the caller, because the flag is what keeps two runs from sending
  // the same report twice. It stays set through all the waits below.
  if (_isInProgress) co_return;
  _isInProgress = true;
  co_await Until([] { return User::CanUseCloud(); });
  co_await CheckDeviceInfo();
  co_await CheckDownload();
  // Once the service has heard of this run's changes, whether or not the reports went through.
  User::OnCloudSyncedWithClientChanges();
  _isInProgress = false;
}

Routine MivoCloudChangeTrackingManager::CheckDeviceInfo() {
  const std::string storedHash = KeychainManager::GetString(KEYCHAIN_KEY);
  const DeviceInfo deviceInfo = DeviceInfo::CreateSynced();
  const std::string hash = deviceInfo.CreateHash();
  // The registration told the service of the device as it is on the first run.
  if (storedHash.empty()) {
    // With no hash to compare against, this one becomes the baseline and nothing is sent.
    KeychainManager::SetString(KEYCHAIN_KEY, hash);
    co_return;
  }
  if (storedHash == hash) co_return;
  std::optional<bool> isOk;
  // The reply handler writes into a local of this routine, which stays alive because the routine
  // waits below until the value is set. The optional tells "no reply yet" from "failed".
  SendDeviceInfoToCloud(deviceInfo, {this, [&isOk](const Response& response) { isOk = response.IsResultOk(); }});
  co_await Until([&isOk] { return isOk.has_value(); });
  // After a failure the old hash stays, so the next resume finds the difference again and retries.
  if (*isOk) KeychainManager::SetString(KEYCHAIN_KEY, hash);
}

Routine MivoCloudChangeTrackingManager::CheckDownload() {
  const int storedBuildNumber = StoredSettings::GetInt(GetBuildNumberKey());
  const int buildNumber = SettingsManager::MainSettings().bundleVersionCode;
  // A missing build number counts as 0 or less. With 0 stored, build 42 is an Install; with 41
  // stored it is an Update; with 42 stored nothing is sent. A lower build number than the stored
  // one is an Update too.
  if (storedBuildNumber > 0 && storedBuildNumber == buildNumber) co_return;
  std::optional<bool> isOk;
  SendDownloadToCloud(storedBuildNumber <= 0 ? DownloadType::Install : DownloadType::Update,
                      {this, [&isOk](const Response& response) { isOk = response.IsResultOk(); }});
  co_await Until([&isOk] { return isOk.has_value(); });
  if (*isOk) StoredSettings::SetInt(GetBuildNumberKey(), buildNumber);
}

void MivoCloudChangeTrackingManager::SendDeviceInfoToCloud(const DeviceInfo& deviceInfo,
                                                           Callback<const Response&> onResponse) {
  Json data = Json::object();
  data["deviceInfo"] = {{"system", deviceInfo.system},     {"deviceName", deviceInfo.deviceName},
                        {"language", deviceInfo.language}, {"country", deviceInfo.country},
                        {"timezone", deviceInfo.timezone}, {"identifierForVendor", deviceInfo.identifierForVendor}};
  MivoCloudManager::Instance->SendLoggedOperation("deviceModified", std::move(data), std::move(onResponse));
}

void MivoCloudChangeTrackingManager::SendDownloadToCloud(DownloadType downloadType,
                                                         Callback<const Response&> onResponse) {
  Json data = Json::object();
  data["downloadType"] = static_cast<int>(downloadType);
  MivoCloudManager::Instance->SendLoggedOperation("registerDownload", std::move(data), std::move(onResponse));
}

}  // namespace mivo
