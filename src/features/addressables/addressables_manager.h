#pragma once

#include "cloud/client/response.h"
#include "features/addressables/addressables_feature_base.h"

namespace mivo {

class AddressablesCloudData;

/// The reply of "getAddressablesV2".
class AddressablesResponse : public Response {
 public:
  explicit AddressablesResponse(std::string_view responseText)
      : Response(responseText, "MivoCore.MivoCoreAddressables.AddressablesResponse") {}
};

/// Where the feature screens keep their state. Each key goes through `Utils::GetKeyForEnvironment`.
struct AddressablesKeys {
  static constexpr std::string_view VERSION = "MivoCore_Addressables_Version";
  static constexpr std::string_view GLOBAL_DATA_FILE_NAME = "MivoCoreAddressables_Global_Data";
  static constexpr std::string_view LAST_MODIFIED_SETTING_KEY = "MivoCoreAddressables__LastModified";
  static constexpr std::string_view LAST_LANGUAGE_REQUEST = "MivoCore_Addressables_LastLanguageCodeRequest";
  static constexpr std::string_view LAST_COUNTRY_REQUEST = "MivoCore_Addressables_LastCountryCodeRequest";
  static constexpr std::string_view KEYS_PREFIX = "MivoCoreAddressables_";
  static constexpr std::string_view DATA_FILE_NAME_SUFFIX = "_Data";
};

/// The one manager behind the server-driven feature screens. It asks the cloud for the features' data, caches it,
/// hands it to every registered feature, and downloads their remote screens in the order of their priorities.
/// Offline, or when the server says "USE_FALLBACKS", the features show the screens that the app ships.
class AddressablesManager : public Component {
  ENGINE_TYPE(AddressablesManager);

 public:
  static constexpr int ADDRESSABLES_VERSION = 18;
  static constexpr std::string_view USE_FALLBACKS = "USE_FALLBACKS";
  static constexpr std::string_view DEFAULT_LOCALIZATION_FOLDER = "MivoCore/AF/DefaultData/Localization/";

  static inline Ref<AddressablesManager> Instance;
  static inline StaticEvent<const AddressablesResponse&> OnGetAddressablesDataAction;
  static inline StaticEvent<> OnInitializedAction;
  /// Every live feature, in the order in which they registered.
  static inline PerRun<std::vector<Ref<AddressablesFeatureBase>>> Features;
  /// The remote content location of the last data that had one.
  static inline PerRun<std::string> URL;

  Shared<AddressablesCloudData> DefaultData;
  Shared<AddressablesCloudData> LatestData;
  bool UseFallbacks = false;

  bool IsReady() const { return _isInitialized && !_isGettingData; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsGettingData() const { return _isGettingData; }

  void Init();
  void OnGameResume();
  void TryGetAddressablesData();
  void SetDefaultData();
  /// The shipped data, built on first use, without making it the latest. Null when it cannot be read.
  const Shared<AddressablesCloudData>& EnsureDefaultData();
  void UpdateCatalogs(Callback<> onFinish);

 protected:
  void OnCreate() override;
  void OnTeardown() override;

  void SetData(const Json* data, bool setLastModified);
  void SaveData(const Json& data);
  bool TryLoadSavedData(Json& data);
  std::string GetLastModifiedData() const;
  void SetLastModifiedData(std::string_view text);
  bool DidLanguageOrCountryChange(std::string_view languageCode, std::string_view countryCode) const;
  Json GetFeaturesParams() const;

  void Initialize();
  void OnInitialized();
  void OnReady();
  virtual Routine DownloadDependenciesIfNeeded();

 private:
  Routine RequestAddressablesData();
  void OnResponse(const std::string& text, std::string_view languageCode, std::string_view countryCode);
  void OnCloudResponse(const AddressablesResponse& response);

  bool _isInitialized = false;
  bool _isGettingData = false;
  bool _isDownloadingDependencies = false;
};

}  // namespace mivo
