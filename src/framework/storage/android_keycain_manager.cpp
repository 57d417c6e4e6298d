#include "framework/storage/android_keycain_manager.h"

#include "engine/device/device.h"
#include "engine/device/keychain.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/manager.h"
#include "framework/storage/android_rada_vovud_on_device_getter.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AndroidKeycainManager, Component);

namespace {

/// The maker's apps keep their own bookkeeping under these.
constexpr std::string_view kReservedPrefixes[] = {"type!", "aes!"};

Keychain& GetKeychain() { return Device::Current().GetKeychain(); }

Keychain::Packages GetPeers() { return AndroidRadaVovudOnDeviceGetter::Instance->GetMivoAppsOnDeviceNotThis(); }

}  // namespace

void AndroidKeycainManager::OnCreate() { BecomeTheInstance(*this, Instance); }

std::string AndroidKeycainManager::GetString(std::string_view key) const {
  if (!_temporaryGetPackage.empty()) return GetStringFromExternalApp(key, _temporaryGetPackage);
  return GetKeychain().Get(key).value_or("");
}

std::string AndroidKeycainManager::GetStringFromExternalApp(std::string_view key,
                                                            std::string_view fromPackageName) const {
  return GetKeychain().GetFromApp(key, fromPackageName).value_or("");
}

bool AndroidKeycainManager::SetString(std::string_view key, std::string_view value) {
  for (const std::string_view prefix : kReservedPrefixes) {
    if (!key.starts_with(prefix)) continue;
    Utils::SystemLogError(fmt::format("can't save key starts with {}", prefix));
    return false;
  }
  return GetKeychain().Get(key) == value || GetKeychain().Set(key, value, GetPeers());
}

bool AndroidKeycainManager::DeleteKey(std::string_view key) { return GetKeychain().Delete(key, GetPeers()); }

Routine AndroidKeycainManager::Prepare() {
  if (StoredSettings::GetInt(HAVE_DATA) == 1 && !GetKeychain().CanRead()) {
    StoredSettings::SetInt(HAVE_DATA, 0);
    GetKeychain().Clear();
  }
  if (StoredSettings::GetInt(HAVE_DATA) != 1) {
    co_await ImportFromPeers();
    // An app that only borrows a peer's entries tries again at its next launch.
    if (_temporaryGetPackage.empty()) StoredSettings::SetInt(HAVE_DATA, 1);
  }
  KeychainManager::ClearCache();
  _isReady = true;
}

Routine AndroidKeycainManager::ImportFromPeers() {
  // A copy, since a resume drops the finder's list.
  const std::vector<std::string> peers(GetPeers().begin(), GetPeers().end());
  for (const std::string& peer : peers) {
    const auto answer = MakeShared<std::optional<KeychainImport>>();
    GetKeychain().Import(peer, {this, [answer](KeychainImport result) { *answer = result; }});
    co_await Until([&] { return answer->has_value(); });
    if (*answer == KeychainImport::ReadOnly) _temporaryGetPackage = peer;
    if (*answer != KeychainImport::Nothing) break;
  }
}

}  // namespace mivo
