#pragma once

#include "framework/mivo.h"

namespace mivo {

/// What the service knows of the device, and what it is told again when any of it changes.
struct DeviceInfo {
  std::string system;
  std::string language;
  std::string country;
  std::string timezone;
  std::string deviceName;
  std::string identifierForVendor;

  ENGINE_RECORD(DeviceInfo, system, language, country, timezone, deviceName, identifierForVendor);

  /// The device as it is now.
  static DeviceInfo CreateSynced();
  /// Changes whenever one of the fields does.
  std::string CreateHash() const;
};

}  // namespace mivo
