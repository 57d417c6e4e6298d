/*
 * Keeps small text values in several places at once and uses them to identify a device and count
 * its registrations. Writes and deletes go to every place, while a read takes the first that
 * answers: shared file, private file, stored setting, then memory. The tracker below builds on
 * this, creating its id and its counter on first use and adding both to the registration data.
 */
#include "cloud/client/cloud_alt_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "engine/crypto/crypto.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

constexpr std::string_view kProbeName = "rd_test";

// Holds values for the current run, so one can still be read back when none of the three stores
// returns it.
PerRun<std::map<std::string, std::string, std::less<>>> cache;

}  // namespace

bool CloudAltData::HasSharedFiles() {
  return Utils::IsAndroidBuild() || !FileManager::instance->GetSharedFolderPath().empty();
}

std::string CloudAltData::GetKey(std::string_view key) {
  return Utils::GetKeyForEnvironment(fmt::format("MCAD_{}", key));
}

void CloudAltData::SetValue(std::string_view key, std::string_view value) {
  const std::string name = GetKey(key);
  if (HasSharedFiles()) FileManager::instance->SaveSharedTextFile(name, value);
  FileManager::instance->SaveTextFile(name, value);
  StoredSettings::SetString(name, value);
  cache[name] = value;
}

std::optional<std::string> CloudAltData::TryGetValue(std::string_view key) {
  const std::string name = GetKey(key);
  std::optional<std::string> value =
      HasSharedFiles() ? FileManager::instance->TryLoadSharedTextFile(name) : std::nullopt;
  // The order matters when the stores disagree: an older value in the shared file wins over a
  // newer one in the private file.
  if (!value) value = FileManager::instance->TryLoadTextFile(name);
  if (!value) {
    // An empty setting counts as missing here, whereas a file that was loaded is accepted whatever
    // it holds.
    if (std::string stored = StoredSettings::GetString(name); !stored.empty()) value = std::move(stored);
  }
  if (value) {
    cache[name] = *value;
    return value;
  }
  const auto cached = cache.find(name);
  return cached == cache.end() ? std::nullopt : std::optional(cached->second);
}

// The value has to go from every place, the memory copy included, or the next read would bring it
// back from the one left over.
void CloudAltData::DeleteKey(std::string_view key) {
  const std::string name = GetKey(key);
  if (HasSharedFiles()) FileManager::instance->DeleteSharedTextFile(name);
  FileManager::instance->DeleteTextFile(name);
  StoredSettings::Delete(name);
  if (const auto cached = cache.find(name); cached != cache.end()) cache.erase(cached);
}

std::string MivoCloudDuplicatedDeviceTracker::GetAID() {
  if (std::optional<std::string> aid = CloudAltData::TryGetValue(AID_KEY)) return *aid;
  // Stored before it is returned, so later calls give the same id.
  std::string aid = Crypto::NewGuid();
  CloudAltData::SetValue(AID_KEY, aid);
  return aid;
}

int MivoCloudDuplicatedDeviceTracker::GetRegisterDeviceCallCount() {
  if (const std::optional<std::string> count = CloudAltData::TryGetValue(REGISTER_DEVICE_CALL_COUNT_KEY)) {
    // Text that is no number falls through and is replaced by "0", so counting starts again.
    if (const std::optional<int> parsed = ParseInt(*count)) return *parsed;
  }
  CloudAltData::SetValue(REGISTER_DEVICE_CALL_COUNT_KEY, "0");
  return 0;
}

void MivoCloudDuplicatedDeviceTracker::IncrementRegisterDeviceCallCounter() {
  // A first call reads no count, stores "0" and then writes "1".
  CloudAltData::SetValue(REGISTER_DEVICE_CALL_COUNT_KEY, std::to_string(GetRegisterDeviceCallCount() + 1));
}

void MivoCloudDuplicatedDeviceTracker::AddData(Json& data) {
  data["registerDevice_aid"] = GetAID();
  data["registerDevice_call_count"] = GetRegisterDeviceCallCount();
  // The three probes really write a small value, and the result of each write is what gets
  // reported.
  data["keychain_test"] = KeychainManager::SetString(kProbeName, "1");
  data["sharedfile_test"] =
      CloudAltData::HasSharedFiles() && FileManager::instance->SaveSharedTextFile(kProbeName, "1");
  data["file_test"] = FileManager::instance->SaveTextFile(kProbeName, "1");
}

}  // namespace mivo
