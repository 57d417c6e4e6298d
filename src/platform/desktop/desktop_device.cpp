/*
 * Plays the phone for an app that runs on a desktop. A folder stands for the phone's storage, with
 * the apps, their shared files and the links left for them, while the Shell starts apps and shows
 * dialogs. A link reaches another app through that folder, and is taken there at launch or on
 * resuming.
 */
#include "platform/desktop/desktop_device.h"

#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/services.h"
#include "engine/net/address.h"
#include "engine/scene/app.h"
#include "platform/desktop/shell.h"

namespace platform {

using namespace engine;

namespace {

Locale ReadHostLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    if (!name || !*name) continue;
    const Locale locale = Locale::Parse(name);
    if (!locale.language.empty()) return locale;
    // The first variable that is set decides. If no language can be read from it, the later ones
    // are not tried and the default locale is used.
    break;
  }
  return DeviceFacts().locale;
}

const PhaseStep kReceiveLink(Phase::Resumed, [] {
  if (auto* device = dynamic_cast<DesktopDevice*>(Services::Find<Device>())) {
    AnswerNextFrame([device] { device->ReceiveLink(); });
  }
});

}  // namespace

DeviceFacts DesktopDevice::ReadHostFacts() {
  constexpr int64_t kMegabyte = 1 << 20;
  utsname system{};
  uname(&system);
  return {.model = fmt::format("Desktop {}", system.machine),
          .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
          .name = system.nodename,
          .memoryMegabytes = static_cast<int>(int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / kMegabyte),
          .locale = ReadHostLocale()};
}

DesktopDevice::DesktopDevice(Folder phone, AppManifest app, DeviceFacts facts, std::shared_ptr<Shell> shell)
    : Device(std::move(app), std::move(facts)), _phone(std::move(phone)), _shell(std::move(shell)) {
  // The parameter has been moved into the base class by now, so the manifest is read through
  // GetApp.
  _phone.Install(GetApp());
  _launchLink = _phone.TakeLink(GetApp().package);
}

Folder DesktopDevice::GetSharedFiles(std::string_view package) const {
  if (package != GetApp().package && !HasSameSignature(package)) {
    throw StorageError(fmt::format("{} shares no files with this app", package));
  }
  return _phone.SharedFilesOf(package);
}

bool DesktopDevice::OpenLinkInApp(std::string_view link, std::string_view package) {
  const auto app = FindApp(package);
  if (!app || std::ranges::count(app->schemes, SchemeOf(link)) == 0) return false;
  try {
    // The link is left before the launch, because the started app looks for it in its constructor.
    // If the launch fails it is taken back, or a later start would open it.
    _phone.LeaveLink(package, link);
    if (LaunchApp(package)) return true;
    _phone.TakeLink(package);
  } catch (const StorageError& error) {
    Log::Warning("{}", error.what());
  }
  return false;
}

bool DesktopDevice::LaunchApp(std::string_view package) {
  const auto app = FindApp(package);
  return app && _shell->StartApp(*app, _phone.GetRoot());
}

void DesktopDevice::ShowDialog(SystemDialog dialog) {
  // The dialog is moved into the callback, which runs after this call has returned.
  AnswerNextFrame([this, dialog = std::move(dialog)] { _shell->ShowDialog(dialog); });
}

void DesktopDevice::RequestStoreReview(Callback<StoreReview> onDone) {
  AnswerNextFrame([this, onDone] { onDone(_shell->ShowStoreReview()); });
}

void DesktopDevice::ReturnFreeMemory() {
  // The free room between the blocks in use as well as at the end, in every heap.
  malloc_trim(0);
}

void DesktopDevice::ReceiveLink() {
  const std::string link = _phone.TakeLink(GetApp().package);
  // Resuming without a link is the ordinary case, and then nothing is reported.
  if (!link.empty()) OnLinkActivated(link);
}

bool DesktopDevice::OpenCheckedAddress(std::string_view address) { return _shell->OpenAddress(std::string(address)); }

}  // namespace platform
