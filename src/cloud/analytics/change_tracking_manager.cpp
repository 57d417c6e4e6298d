/*
 * Finds out whether the device or the game has changed since the last check, and records it. Each
 * side compares a saved snapshot with current values: the device's lies in a shared file, the
 * game's in the stored settings. A flag in the keychain tells a lost snapshot from a first run.
 * After a record, the snapshot is saved again for the next check.
 */
#include "cloud/analytics/change_tracking_manager.h"

#include "cloud/analytics/event_data_factory.h"
#include "cloud/client/cloud_alt_data.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/device/device.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/keychain_manager.h"
#include "framework/storage/record_files.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

// Any other text in the keychain, or none, counts as not flagged.
constexpr std::string_view kFlag = "1";

std::string DeviceInfoName() { return ChangeTrackingManager::GetKey(ChangeTrackingManager::DEVICE_INFO_KEY); }
std::string GameInfoName() { return ChangeTrackingManager::GetKey(ChangeTrackingManager::GAME_INFO_KEY); }

std::optional<ChangeTrackingManager::DeviceInfo> LoadDeviceInfo() {
  if (!CloudAltData::HasSharedFiles()) return std::nullopt;
  return Utils::TryLoadSerializableClassFromSharedTextFile<ChangeTrackingManager::DeviceInfo>(DeviceInfoName());
}

void AddDeviceEventsIfNeeded() {
  const std::optional<ChangeTrackingManager::DeviceInfo> saved = LoadDeviceInfo();
  if (!saved) {
    // With neither a snapshot nor the flag, the device has not been seen before.
    if (KeychainManager::GetString(ChangeTrackingManager::DEVICE_NEW_KEY) != kFlag) {
      EventDataFactory::CreateDeviceNew();
      ChangeTrackingManager::SaveDeviceInfo();
      KeychainManager::SetString(ChangeTrackingManager::DEVICE_NEW_KEY, kFlag);
    } else {
      // The flag without a snapshot means that the device is known but its details are lost, so
      // they are reported as a change.
      EventDataFactory::CreateDeviceModified();
      ChangeTrackingManager::SaveDeviceInfo();
    }
  } else if (!saved->IsSynced()) {
    EventDataFactory::CreateDeviceModified();
    ChangeTrackingManager::SaveDeviceInfo();
  }
}

void AddGameEventsIfNeeded() {
  // At most one record comes out of this. A snapshot of build 41 found by build 42 is an update;
  // no snapshot and no flag is an install; no snapshot but a flag is a reinstall. On iOS, keychain
  // entries can stay after the app is removed, which makes the last case possible.
  const std::optional<ChangeTrackingManager::GameInfo> saved =
      Utils::TryLoadSerializableClassFromStoredSettings<ChangeTrackingManager::GameInfo>(GameInfoName());
  if (saved) {
    if (saved->IsSynced()) return;
    EventDataFactory::CreateDownloadUpdate();
    ChangeTrackingManager::SaveGameInfo();
  } else if (KeychainManager::GetString(ChangeTrackingManager::GetInstallNewKey()) != kFlag) {
    EventDataFactory::CreateDownloadInstall();
    ChangeTrackingManager::SaveGameInfo();
    KeychainManager::SetString(ChangeTrackingManager::GetInstallNewKey(), kFlag);
  } else {
    EventDataFactory::CreateDownloadReinstall();
    ChangeTrackingManager::SaveGameInfo();
  }
}

}  // namespace

// One differing field is enough: a switch of the language from English to French makes the
// snapshot out of date.
bool ChangeTrackingManager::DeviceInfo::IsSynced() const {
  const DeviceInfo current = CreateSynced();
  return system == current.system && language == current.language && country == current.country &&
         timezone == current.timezone;
}

ChangeTrackingManager::DeviceInfo ChangeTrackingManager::DeviceInfo::CreateSynced() {
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  // The values fill the fields by position, so their order must follow the struct's.
  return {Device::Current().GetFacts().operatingSystem, locale.language, locale.country,
          Utils::GetLocalTimeZoneDSTOffset()};
}

bool ChangeTrackingManager::GameInfo::IsSynced() const {
  // A mere difference counts, so a return to an older build is also reported as an update, and so
  // is a change of the core version alone.
  return buildNumber == SettingsManager::MainSettings().bundleVersionCode &&
         mivocoreVersion == MivoCloudManager::MIVOCORE_VERSION;
}

ChangeTrackingManager::GameInfo ChangeTrackingManager::GameInfo::CreateSynced() {
  return {SettingsManager::MainSettings().bundleVersionCode, MivoCloudManager::MIVOCORE_VERSION};
}

// The two checks are independent: a system update and a new build between two runs give a record
// each.
void ChangeTrackingManager::AddEventsIfNeeded() {
  AddDeviceEventsIfNeeded();
  AddGameEventsIfNeeded();
}

void ChangeTrackingManager::SaveDeviceInfo() {
  if (CloudAltData::HasSharedFiles())
    FileManager::instance->SaveSharedTextFile(DeviceInfoName(), ToJson(DeviceInfo::CreateSynced()));
}

void ChangeTrackingManager::SaveGameInfo() {
  StoredSettings::SetString(GameInfoName(), ToJson(GameInfo::CreateSynced()));
}

// The keychain flags stay. The next check therefore reports a flagged game as a reinstall and not
// as a new install.
void ChangeTrackingManager::DeleteAllData() {
  if (CloudAltData::HasSharedFiles()) FileManager::instance->DeleteSharedTextFile(DeviceInfoName(), true);
  DeleteGameInfoData();
}

void ChangeTrackingManager::DeleteGameInfoData() { StoredSettings::Delete(GameInfoName()); }

std::string ChangeTrackingManager::GetLog() {
  std::string log = fmt::format("DeviceNew[{}]", KeychainManager::GetString(DEVICE_NEW_KEY));
  if (const auto device = LoadDeviceInfo()) {
    // Parsed again only so that the text can be written with an indent of 2.
    log += "\n" + WriteJson(*ParseJson(ToJson(*device)), 2);
  }
  if (const auto game = Utils::TryLoadSerializableClassFromStoredSettings<GameInfo>(GameInfoName())) {
    log += "\n" + WriteJson(*ParseJson(ToJson(*game)), 2);
  }
  return log;
}

std::string ChangeTrackingManager::GetKey(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

std::string ChangeTrackingManager::GetInstallNewKey() {
  // The id at the end gives each game a flag of its own, so that installing one does not make
  // another look reinstalled.
  return fmt::format("{}{}", INSTALL_NEW_KEY, SettingsManager::MainSettings().gameId);
}

}  // namespace mivo
