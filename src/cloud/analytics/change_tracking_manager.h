#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Tells a new device, a changed one, a first install, a reinstall and an update apart, by what three stores that
/// outlive different things remember: the keychain outlives a reinstall, the shared file lives while any of the
/// maker's apps keeps it, and the stored setting goes with the app.
namespace ChangeTrackingManager {

struct DeviceInfo {
  std::string system;
  std::string language;
  std::string country;
  std::string timezone;
  ENGINE_RECORD(DeviceInfo, system, language, country, timezone);

  bool IsSynced() const;
  static DeviceInfo CreateSynced();
};

struct GameInfo {
  int buildNumber = 0;
  int mivocoreVersion = 0;
  ENGINE_RECORD(GameInfo, buildNumber, mivocoreVersion);

  bool IsSynced() const;
  static GameInfo CreateSynced();
};

inline constexpr std::string_view DEVICE_NEW_KEY = "MivoCore_Analytics_ChangeTracking_DeviceNew";
inline constexpr std::string_view INSTALL_NEW_KEY = "MivoCore_Analytics_ChangeTracking_InstallNew_";
inline constexpr std::string_view DEVICE_INFO_KEY = "MivoCore_Analytics_ChangeTracking_DeviceInfo";
inline constexpr std::string_view GAME_INFO_KEY = "MivoCore_Analytics_ChangeTracking_GameInfo";

void AddEventsIfNeeded();
void SaveDeviceInfo();
void SaveGameInfo();
void DeleteAllData();
void DeleteGameInfoData();
std::string GetLog();
std::string GetKey(std::string_view key);
std::string GetInstallNewKey();

}  // namespace ChangeTrackingManager

}  // namespace mivo
