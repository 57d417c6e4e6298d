/*
 * Gathers the device description from the platform's facts, the current locale, the local time
 * zone and the user's id, and condenses it into one MD5 string, so that a caller can notice a
 * change by keeping only that string.
 */
#include "cloud/client/change_tracking/device_info.h"

#include "cloud/client/user.h"
#include "engine/device/device.h"
#include "framework/localization/localization_info.h"
#include "framework/utils/encodings.h"
#include "framework/utils/platform.h"

namespace mivo {

DeviceInfo DeviceInfo::CreateSynced() {
  const DeviceFacts& facts = Device::Current().GetFacts();
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  return {.system = facts.operatingSystem,
          .language = locale.language,
          .country = locale.country,
          .timezone = Utils::GetLocalTimeZoneDSTOffset(),
          .deviceName = facts.name,
          .identifierForVendor = User::GetUserUUID()};
}

// The hash covers the record's JSON text, so adding or renaming a recorded field also changes it
// on a device that stayed the same.
std::string DeviceInfo::CreateHash() const { return Utils::CalculateMD5Hash(ToJson(*this)); }

}  // namespace mivo
