/*
 * On creation, copies the filled-in values of a shared file into stored settings; when no file
 * loads, it sets the environment to "Dev" and leaves language and country alone.
 */
#include "cloud/client/standalone_testing_build_manager.h"

#include "engine/storage/stored_settings.h"
#include "framework/storage/record_files.h"

namespace mivo {

REGISTER_COMPONENT(StandaloneTestingBuildManager, Component);

void StandaloneTestingBuildManager::Init() {
  if (const auto config =
          Utils::TryLoadSerializableClassFromSharedTextFile<StandaloneTestingBuildConfig>(CONFIG_FILE_NAME)) {
    _config = *config;
    SetValues();
    return;
  }
  StoredSettings::SetString(CLOUD_ENV_KEY, "Dev");
}

void StandaloneTestingBuildManager::SetValues() const {
  SetValueIfPossible(LANGUAGE_CODE_KEY, _config.languageCode);
  SetValueIfPossible(COUNTRY_CODE_KEY, _config.countryCode);
  SetValueIfPossible(CLOUD_ENV_KEY, _config.env);
}

// An empty field keeps the stored value, so a file with only a language changes neither country
// nor environment.
void StandaloneTestingBuildManager::SetValueIfPossible(std::string_view key, std::string_view value) {
  if (!value.empty()) StoredSettings::SetString(key, value);
}

}  // namespace mivo
