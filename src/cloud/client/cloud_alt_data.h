#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Values that should outlive a reinstall and a wiped keychain: each is written to a file shared with the maker's
/// other apps, a private file and a stored setting, and read from the first that still has it.
namespace CloudAltData {

/// Whether the maker's shared files can be reached: on iOS only with an app group.
bool HasSharedFiles();
/// The name under which a key is stored in all three places.
std::string GetKey(std::string_view key);
void SetValue(std::string_view key, std::string_view value);
std::optional<std::string> TryGetValue(std::string_view key);
void DeleteKey(std::string_view key);

}  // namespace CloudAltData

/// Lets the service recognise a device that registers again: every "registerDevice" carries an id of this device's
/// own, how often it registered before, and whether its three kinds of storage can be written.
namespace MivoCloudDuplicatedDeviceTracker {

inline constexpr std::string_view AID_KEY = "MivoCore_MCDDT_AID";
inline constexpr std::string_view REGISTER_DEVICE_CALL_COUNT_KEY = "MivoCore_MCDDT_RegisterDeviceCallCount";

std::string GetAID();
int GetRegisterDeviceCallCount();
/// After every successful registration.
void IncrementRegisterDeviceCallCounter();
void AddData(Json& data);

}  // namespace MivoCloudDuplicatedDeviceTracker

}  // namespace mivo
