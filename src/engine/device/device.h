#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/device/device_facts.h"
#include "engine/storage/folder.h"

namespace engine {

class Keychain;

/// What an installed app declares about itself.
struct AppManifest {
  std::string package;
  std::string name = {};
  /// Stands for the certificate that the app is signed with. It is no secret.
  std::string signature = {};
  /// The class names of its broadcast receivers.
  std::vector<std::string> receivers = {};
  /// The schemes of the links that it opens.
  std::vector<std::string> schemes = {};
  /// The absolute path of the program that starts it.
  std::string program = {};

  ENGINE_RECORD(AppManifest, package, name, signature, receivers, schemes, program);
};

/// A question in the system's own look.
struct SystemDialog {
  std::string title;
  std::string message;
  std::string positiveText;
  std::string negativeText;
  /// The negative button, and dismissing the dialog, only close it.
  Callback<> onPositive = {};
};

/// How asking the store for its rating sheet ended. Whether the player rated stays unknown.
ENGINE_ENUM(StoreReview, Shown, StoreNotFound);

/// Everything that the phone provides. Main thread only.
class Device {
 public:
  /// A link reached the app while it was running.
  static inline StaticEvent<const std::string&> OnLinkActivated;

  static Device& Current();

  virtual ~Device() = default;

  // The device
  const DeviceFacts& GetFacts() const { return _facts; }
  /// For the platform, and for tests.
  DeviceFacts& EditFacts() { return _facts; }
  Platform GetPlatform() const { return _facts.platform; }
  /// A random id that stays the same for all apps on this device.
  virtual std::string GetId() = 0;

  // This app. Its files are in `Profile`.
  const AppManifest& GetApp() const { return _app; }
  /// The link that started the app; empty for an ordinary start.
  virtual const std::string& GetLaunchLink() const = 0;
  virtual Keychain& GetKeychain() = 0;

  // Installed apps
  /// This one included, in a stable order. One that cannot be read is logged and left out.
  virtual std::vector<AppManifest> ListApps() const = 0;
  virtual std::optional<AppManifest> FindApp(std::string_view package) const = 0;
  /// Whether it is installed and signed as this app is.
  bool HasSameSignature(std::string_view package) const;

  /// The folder "SharedFiles" among an app's files, which it serves to apps with its signature.
  /// Throws `StorageError` for an app that is not installed or has another signature.
  virtual Folder GetSharedFiles(std::string_view package) const = 0;
  /// These answer in a later frame, with none or false for any failure.
  void ReadSharedFile(std::string package, std::string name, Callback<const std::optional<std::string>&> onDone);
  void WriteSharedFile(std::string package, std::string name, std::string bytes, Callback<bool> onDone);

  /// Whether it is a web, mail or store address.
  static bool MayOpen(std::string_view address);

  // Leaving the app. Each is false when nothing was opened.
  /// Only a web, mail or store address; any other is logged as a warning.
  bool OpenAddress(std::string_view address);
  /// Hands a link to one app, which must be installed and declare its scheme.
  virtual bool OpenLinkInApp(std::string_view link, std::string_view package) = 0;
  virtual bool LaunchApp(std::string_view package) = 0;

  // These answer in a later frame.
  virtual void ShowDialog(SystemDialog dialog) = 0;
  virtual void RequestStoreReview(Callback<StoreReview> onDone) = 0;

  /// Gives the memory that the app's heap holds free back to the system, which would otherwise keep it counted as
  /// the app's. Takes a little while: for a moment that nobody sees, such as behind the loading screen.
  virtual void ReturnFreeMemory() {}

 protected:
  Device(AppManifest app, DeviceFacts facts) : _app(std::move(app)), _facts(std::move(facts)) {}

  virtual bool OpenCheckedAddress(std::string_view address) = 0;

 private:
  AppManifest _app;
  DeviceFacts _facts;
};

/// Does the work in the next frame, as a phone's services answer.
void AnswerNextFrame(std::function<void()> work);

}  // namespace engine
