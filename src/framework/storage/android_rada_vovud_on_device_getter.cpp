#include "framework/storage/android_rada_vovud_on_device_getter.h"

#include "engine/device/device.h"
#include "framework/app/manager.h"
#include "framework/utils/platform.h"

namespace mivo {

REGISTER_COMPONENT(AndroidRadaVovudOnDeviceGetter, Component);

namespace {

constexpr std::string_view kDataReceiver = "com.radavovud.mivoapi.DataReceiver";
constexpr std::string_view kPackagePrefix = "com.radavovud";
/// The maker's apps from before the prefix.
constexpr std::string_view kOlderPackages[] = {"app.mivo.colors", "app.mivo.farm", "app.mivo.puzzles",
                                               "app.mivo.shapes"};

bool ClaimsToBeTheMakers(const AppManifest& app) {
  return Contains(app.receivers, kDataReceiver) &&
         (app.package.starts_with(kPackagePrefix) || Contains(kOlderPackages, app.package));
}

}  // namespace

void AndroidRadaVovudOnDeviceGetter::OnCreate() { BecomeTheInstance(*this, Instance); }

const std::vector<std::string>& AndroidRadaVovudOnDeviceGetter::GetMivoAppsOnDeviceNotThis() {
  if (!_mivoAppsOnDeviceNotThis) _mivoAppsOnDeviceNotThis = GetMivoAppsOnDeviceNotThisInternal();
  return *_mivoAppsOnDeviceNotThis;
}

std::vector<std::string> AndroidRadaVovudOnDeviceGetter::GetMivoAppsOnDeviceNotThisInternal() {
  std::vector<std::string> packages;
  if (Utils::IsEditor()) return packages;
  const Device& device = Device::Current();
  for (const AppManifest& app : device.ListApps()) {
    if (app.package == device.GetApp().package) continue;
    if (ClaimsToBeTheMakers(app) && device.HasSameSignature(app.package)) packages.push_back(app.package);
  }
  return packages;
}

}  // namespace mivo
