/*
 * Checks or rewrites the names that a downloaded template supplies: setting keys get a prefix,
 * cloud operations are looked up in the app's list, and paths are examined part by part.
 */
#include "features/kit/core/afc_template_guards.h"

#include <algorithm>

#include "framework/app/settings_manager.h"
#include "framework/utils/logging.h"

namespace mivo::AFCTemplateGuards {

std::string GetStoredSettingKey(std::string_view key) { return fmt::format("{}{}", STORED_SETTING_PREFIX, key); }

bool IsCloudOperationAllowed(std::string_view op) {
  // Without a settings manager nothing is listed, so every operation is refused.
  const bool isListed =
      SettingsManager::instance && std::ranges::find(SettingsManager::ExtraSettings().afcCloudOperations, op) !=
                                       SettingsManager::ExtraSettings().afcCloudOperations.end();
  if (!isListed) Utils::SystemLogError(fmt::format("op[{}] is not allowed for feature screens", op));
  return isListed;
}

bool IsPathInsideFolder(std::string_view path) {
  bool isInside = !path.empty() && path.find('\\') == path.npos && path.find(':') == path.npos;
  // `<=` also visits the empty part after a trailing slash: for "a/" the second pass starts at 2,
  // the size, and fails.
  for (size_t start = 0; isInside && start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    isInside = !part.empty() && part != "." && part != "..";
    start = end + 1;
  }
  if (!isInside) Utils::SystemLogError(fmt::format("path[{}] leaves its folder", path));
  return isInside;
}

}  // namespace mivo::AFCTemplateGuards
