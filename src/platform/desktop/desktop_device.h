#pragma once

#include <memory>

#include "engine/device/device.h"
#include "platform/desktop/desktop_keychain.h"
#include "platform/desktop/phone_folder.h"

namespace platform {

class Shell;

/// A phone on the desktop: its apps and their data are a `PhoneFolder`, and what it shows goes to a `Shell`.
class DesktopDevice : public engine::Device {
 public:
  /// What this computer says about itself.
  static engine::DeviceFacts ReadHostFacts();

  /// Installs the app on the phone. Throws `StorageError` when that cannot be written.
  DesktopDevice(engine::Folder phone, engine::AppManifest app, engine::DeviceFacts facts, std::shared_ptr<Shell> shell);

  std::string GetId() override { return _phone.GetDeviceId(); }
  const std::string& GetLaunchLink() const override { return _launchLink; }
  engine::Keychain& GetKeychain() override { return _keychain; }

  std::vector<engine::AppManifest> ListApps() const override { return _phone.ListApps(); }
  std::optional<engine::AppManifest> FindApp(std::string_view package) const override {
    return _phone.FindApp(package);
  }
  engine::Folder GetSharedFiles(std::string_view package) const override;

  bool OpenLinkInApp(std::string_view link, std::string_view package) override;
  bool LaunchApp(std::string_view package) override;
  void ShowDialog(engine::SystemDialog dialog) override;
  void RequestStoreReview(engine::Callback<engine::StoreReview> onDone) override;
  void ReturnFreeMemory() override;

  /// Announces the link that another app left for this one, if there is any. Runs at every resume.
  void ReceiveLink();

 private:
  bool OpenCheckedAddress(std::string_view address) override;

  PhoneFolder _phone;
  DesktopKeychain _keychain{*this, _phone};
  std::shared_ptr<Shell> _shell;
  std::string _launchLink;
};

}  // namespace platform
