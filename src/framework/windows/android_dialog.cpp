#include "framework/windows/android_dialog.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/scene/app.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {
std::string Localized(const std::string& key) {
  return LocalizationManager::instance->GetLocalizedSentence(key).sentence;
}
}  // namespace

REGISTER_COMPONENT(AndroidDialog, Component);

void AndroidDialog::ShowDialog() {
  Utils::SystemLog("Showing the exit dialog");
  Device::Current().ShowDialog({
      .title = Localized("android_dialog_title"),
      .message = ReplaceAll(Localized("android_dialog_message"), "{0}", SettingsManager::MainSettings().productName),
      .positiveText = Localized("yes"),
      .negativeText = Localized("no"),
      .onPositive = {this, &App::RequestQuit},
  });
}

}  // namespace mivo
