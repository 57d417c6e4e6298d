#pragma once

#include "framework/mivo.h"

namespace mivo {

class Response;
struct DeviceInfo;

/// Tells the service, after every start and resume, when the device's description has changed and when this build
/// is new on the device. Only then are features told that they may ask for what is the user's own.
class MivoCloudChangeTrackingManager : public Component {
  ENGINE_TYPE(MivoCloudChangeTrackingManager);

 public:
  ENGINE_NESTED_ENUM(DownloadType, None, Install, Update);

  /// The hash of the description last reported.
  static constexpr std::string_view KEYCHAIN_KEY = "MivoCore_ChangeTracking";
  static constexpr std::string_view STORED_SETTINGS_KEY_PREFIX = "MivoCore_ChangeTracking_";

  /// The stored setting of the build last reported.
  static std::string GetBuildNumberKey();

  /// Starts the report unless one runs.
  void OnGameResume();
  bool IsInProgress() const { return _isInProgress; }

  void SendDeviceInfoToCloud(const DeviceInfo& deviceInfo, Callback<const Response&> onResponse);
  void SendDownloadToCloud(DownloadType downloadType, Callback<const Response&> onResponse);

 private:
  Routine UpdateCloudIfNeeded();
  Routine CheckDeviceInfo();
  Routine CheckDownload();

  bool _isInProgress = false;
};

}  // namespace mivo
