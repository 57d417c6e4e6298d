#pragma once

#include "framework/mivo.h"

namespace mivo {

/// What a test build is told to assume, in a file that the maker drops among the shared files of its apps.
struct StandaloneTestingBuildConfig {
  /// The name of an `EnvType`.
  std::string env;
  std::string languageCode;
  std::string countryCode;

  ENGINE_RECORD(StandaloneTestingBuildConfig, env, languageCode, countryCode);
};

/// In a test build, hands the cloud environment, language and country of its file to the settings that the
/// framework reads while it runs in the editor. Elsewhere those settings have no effect.
class StandaloneTestingBuildManager : public Component {
  ENGINE_TYPE(StandaloneTestingBuildManager);

 public:
  static constexpr std::string_view CONFIG_FILE_NAME = "StandaloneTestingBuildConfig.json";
  static constexpr std::string_view LANGUAGE_CODE_KEY = "Editor_MivoCore_Localization_LanguageCode";
  static constexpr std::string_view COUNTRY_CODE_KEY = "Editor_MivoCore_Localization_CountryCode";
  static constexpr std::string_view CLOUD_ENV_KEY = "MivoCore_Editor_MivoCloudEnv";

 private:
  void OnCreate() override { Init(); }
  void Init();
  void SetValues() const;
  static void SetValueIfPossible(std::string_view key, std::string_view value);

  StandaloneTestingBuildConfig _config;
};

}  // namespace mivo
