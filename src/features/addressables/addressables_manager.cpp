/*
 * Keeps the data that the features share in step with the server. `Init` restores saved or shipped
 * data, initializes the registered features and starts a request; a game resume starts another.
 * The answer updates `LatestData`, goes on to the features through an event, and then initializes
 * the remote content or updates its catalogue, after which the templates are downloaded in order
 * of priority. `_isGettingData` and `_isDownloadingDependencies` keep requests and download passes
 * from overlapping. `URL` and `UseFallbacks` decide whether anything remote is used.
 */
#include "features/addressables/addressables_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "engine/core/screen.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_utils.h"
#include "framework/app/manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

constexpr std::string_view OP = "getAddressablesV2";

// The settings and the data file of this class are all named through here, so that reading,
// writing and deleting meet under one name.
std::string Key(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

}  // namespace

REGISTER_COMPONENT(AddressablesManager, Component);

void AddressablesManager::OnCreate() { BecomeTheInstance(*this, Instance); }

void AddressablesManager::OnTeardown() {
  // Only the current instance clears the pointer, so the teardown of another one does no harm.
  if (Instance == this) Instance = nullptr;
}

void AddressablesManager::Init() {
  const int version = StoredSettings::GetInt(Key(AddressablesKeys::VERSION));
  // Another version makes the cached content, the saved file and the stored stamp useless
  // together, so the branch below drops all three.
  const bool didChangeVersion = version != ADDRESSABLES_VERSION;
  if (!didChangeVersion) {
    Json data;
    if (TryLoadSavedData(data)) {
      // False because the stored stamp already belongs to this saved copy.
      SetData(&data, false);
    } else {
      SetDefaultData();
      // The stamp describes server data that is no longer held. Sending the old one with shipped
      // texts would claim data that the app does not have.
      SetLastModifiedData("0");
    }
  } else {
    if (RemoteContent::ClearCache()) {
      Utils::SystemLog("Addressables: Cleared cache!");
    } else {
      Utils::SystemLogError("Addressables: Failed to clear cache!");
    }
    StoredSettings::SetInt(Key(AddressablesKeys::VERSION), ADDRESSABLES_VERSION);
    FileManager::instance->DeleteTextFile(Key(AddressablesKeys::GLOBAL_DATA_FILE_NAME));
    SetDefaultData();
    SetLastModifiedData("0");
  }
  // Walks a copy, so a feature that registers or leaves during `Init` does not upset the loop. The
  // shared data is set before this, so features can already read it.
  for (const Ref<AddressablesFeatureBase>& feature : std::vector(*Features)) {
    if (feature) feature->Init(didChangeVersion);
  }
  // Shipped texts may be missing too. An empty object keeps `LatestData` from being null after
  // `Init`.
  if (!LatestData) LatestData = MakeShared<AddressablesCloudData>();
  *AddressablesFeatureBase::CurrentData = LatestData;
  TryGetAddressablesData();
}

void AddressablesManager::OnGameResume() {
  // Rebuilt on demand, for a device language that may have changed meanwhile.
  DefaultData = nullptr;
  TryGetAddressablesData();
  // The features are told once the request has been started, not once it is answered.
  for (const Ref<AddressablesFeatureBase>& feature : std::vector(*Features)) {
    if (feature) feature->OnGameResumeAfterTryGetAddressablesData();
  }
}

void AddressablesManager::TryGetAddressablesData() {
  // A second call during a request is dropped, not queued. Each way a request can end must clear
  // the flag, or no further request is ever sent.
  if (_isGettingData) return;
  _isGettingData = true;
  StartRoutine(RequestAddressablesData());
}

Routine AddressablesManager::RequestAddressablesData() {
  // A resume may come before the user is ready; the routine then waits here with the flag set.
  co_await Until([] { return *User::IsReadyForUserSpecificData; });
  if (!MivoCloudManager::Instance) {
    _isGettingData = false;
    co_return;
  }
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  // The stamp belongs to texts in the former language, so it is reset before the request reads it.
  if (DidLanguageOrCountryChange(locale.language, locale.country)) SetLastModifiedData("0");

  Json data = {{"addressables_version", ADDRESSABLES_VERSION},
               {"last_modified", GetLastModifiedData()},
               {"language_code", locale.language},
               {"country_code", locale.country},
               {"screen_width", Screen::GetWidth()},
               {"screen_height", Screen::GetHeight()},
               {"types", GetFeaturesParams()}};
  // The callback holds its own copy of the locale, so the codes stored later are the ones sent,
  // even if the device language changes meanwhile.
  MivoCloudManager::Instance->SendOperation(
      std::string(OP), &data,
      {this, [this, locale](const std::string& text) { OnResponse(text, locale.language, locale.country); }});
}

void AddressablesManager::OnResponse(const std::string& text, std::string_view languageCode,
                                     std::string_view countryCode) {
  const AddressablesResponse response(text);
  response.Log(OP);
  // Comes before the event below, because the features look up their audio addresses in
  // `LatestData` when they hear it.
  OnCloudResponse(response);
  // Also after a failure: the request was answered in these codes.
  StoredSettings::SetString(Key(AddressablesKeys::LAST_LANGUAGE_REQUEST), languageCode);
  StoredSettings::SetString(Key(AddressablesKeys::LAST_COUNTRY_REQUEST), countryCode);
  OnGetAddressablesDataAction(response);

  if (UseFallbacks) {
    _isGettingData = false;
    OnReady();
  }
  // Until initialization has finished there is no catalogue to update, so an answer leads to
  // `Initialize`; later answers only refresh the catalogue.
  if (_isInitialized) {
    StartRoutine(AddressablesUtils::UpdateCatalog({this, [this] {
                                                     _isGettingData = false;
                                                     OnReady();
                                                   }}));
  } else {
    _isGettingData = false;
    Initialize();
  }
}

void AddressablesManager::OnCloudResponse(const AddressablesResponse& response) {
  // An answer without "url" leaves the shared data, the saved file and the stamp as they are. The
  // features still receive it and may find their own entries in it.
  if (!response.IsResultOk() || !response.jwtData || !response.jwtData->is_object() ||
      !response.jwtData->contains("url"))
    return;
  SetData(response.jwtData.get(), true);
  // A command to use the fallbacks is saved like other data, so the next start obeys it before the
  // server has answered.
  SaveData(*response.jwtData);
}

void AddressablesManager::SetData(const Json* data, bool setLastModified) {
  if (!data || data->is_null()) return Utils::SystemLogError("data is null!");
  if (!data->is_object() || data->empty()) return Utils::SystemLogError("data.Count is 0!");
  const auto url = data->find("url");
  *URL = url != data->end() && url->is_string() ? url->get<std::string>() : "";
  // The address field doubles as a switch: this one value stands for a command and not for a
  // location.
  UseFallbacks = *URL == USE_FALLBACKS;
  // Leaves before the stamp is touched, and the texts come from the app instead of from `data`.
  if (UseFallbacks) return SetDefaultData();
  LatestData = MakeShared<AddressablesCloudData>(*data, false);
  if (!setLastModified) return;
  const auto lastModified = data->find("last_modified");
  // A missing stamp is stored as "", and a number such as 17 as "17".
  SetLastModifiedData(lastModified == data->end() ? ""
                      : lastModified->is_string() ? lastModified->get<std::string>()
                                                  : lastModified->dump());
}

void AddressablesManager::SaveData(const Json& data) {
  try {
    FileManager::instance->SaveTextFile(Key(AddressablesKeys::GLOBAL_DATA_FILE_NAME), WriteJson(data));
  } catch (const std::exception& error) {
    Utils::SystemLogError(fmt::format("Addressables SaveData: [{}]", error.what()));
  }
}

bool AddressablesManager::TryLoadSavedData(Json& data) {
  const std::optional<std::string> text =
      FileManager::instance->TryLoadTextFile(Key(AddressablesKeys::GLOBAL_DATA_FILE_NAME));
  if (!text) return false;
  try {
    data = *ParseJson(*text, AddressablesKeys::GLOBAL_DATA_FILE_NAME);
    return true;
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("Addressables TryLoadDate: [{}]", error.what()));
    return false;
  }
}

void AddressablesManager::SetDefaultData() {
  // When nothing shipped can be read, the data already held stays.
  if (const Shared<AddressablesCloudData>& data = EnsureDefaultData()) LatestData = data;
}

const Shared<AddressablesCloudData>& AddressablesManager::EnsureDefaultData() {
  // Built once and then reused, until `OnGameResume` drops it.
  if (DefaultData) return DefaultData;
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  Shared<TextAsset> asset;
  // From the most exact name to the most general: for "pt" and "BR" it tries "ptBR", then "pt",
  // then "en". The first asset found is used, even if its text turns out to be unreadable.
  for (const std::string& name : {locale.language + locale.country, locale.language, std::string("en")}) {
    if ((asset = Resources::TryLoad<TextAsset>(std::string(DEFAULT_LOCALIZATION_FOLDER) + name))) break;
  }
  if (!asset) {
    Utils::SystemLogError(
        fmt::format("Addressables SetDefaultData: textAsset is null! languageCode[{}] countryCode[{}]", locale.language,
                    locale.country));
    // `DefaultData` is still null here, so the caller gets null and the next call tries again.
    return DefaultData;
  }
  if (Trim(asset->text).empty()) {
    Utils::SystemLogError("Addressables SetDefaultData: text is null or empty!");
    return DefaultData;
  }
  try {
    // The shipped file holds the language groups at its top level, so they are wrapped in the
    // member that `AddressablesCloudData` reads. The `true` skips the audio part, which would
    // otherwise log a missing member.
    const Json data = {{"localization_texts", *ParseJsonFile(asset->text, asset->name)}};
    DefaultData = MakeShared<AddressablesCloudData>(data, true);
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("Addressables SetDefaultData: [{}]", error.what()));
  }
  return DefaultData;
}

std::string AddressablesManager::GetLastModifiedData() const {
  return StoredSettings::GetString(Key(AddressablesKeys::LAST_MODIFIED_SETTING_KEY));
}

void AddressablesManager::SetLastModifiedData(std::string_view text) {
  StoredSettings::SetString(Key(AddressablesKeys::LAST_MODIFIED_SETTING_KEY), text);
}

bool AddressablesManager::DidLanguageOrCountryChange(std::string_view languageCode,
                                                     std::string_view countryCode) const {
  const std::string lastLanguage = StoredSettings::GetString(Key(AddressablesKeys::LAST_LANGUAGE_REQUEST));
  const std::string lastCountry = StoredSettings::GetString(Key(AddressablesKeys::LAST_COUNTRY_REQUEST));
  // An empty stored code means that no request has been answered yet, which is no change. With
  // "en" and "US" stored, "de" and "US" count as one.
  return (!lastLanguage.empty() && lastLanguage != languageCode) ||
         (!lastCountry.empty() && lastCountry != countryCode);
}

Json AddressablesManager::GetFeaturesParams() const {
  Json types = Json::array();
  for (const Ref<AddressablesFeatureBase>& feature : *Features) {
    if (feature) types.push_back(feature->GetFeatureParams());
  }
  return types;
}

void AddressablesManager::Initialize() {
  Utils::SystemLog("Addressables: Initializing...");
  // Without a location there is nothing to fetch; the features open what the app ships.
  if (URL.empty() || UseFallbacks) return OnInitialized();
  const RemoteOperation initialize = RemoteContent::Initialize(*URL);
  initialize.OnCompletedAction().Add(this, [this](const RemoteOperation& done) {
    // A failure is logged, but the start still counts as finished. Otherwise the features would
    // wait for an event that never comes.
    if (!done.Succeeded()) Utils::SystemLogError(fmt::format("Addressables InitializeAsync: [{}]", done.GetError()));
    OnInitialized();
  });
}

void AddressablesManager::OnInitialized() {
  // Set before the event, so that listeners already find the manager initialized.
  _isInitialized = true;
  OnInitializedAction();
  OnReady();
}

void AddressablesManager::OnReady() {
  // Without a location there is no catalogue to download from.
  if (!UseFallbacks && !URL.empty()) StartRoutine(DownloadDependenciesIfNeeded());
}

void AddressablesManager::UpdateCatalogs(Callback<> onFinish) {
  StartRoutine(AddressablesUtils::UpdateCatalog(std::move(onFinish)));
}

Routine AddressablesManager::DownloadDependenciesIfNeeded() {
  // A call during a running pass is dropped. The flag has to fall on the last line, or no later
  // pass can start.
  if (_isDownloadingDependencies) co_return;
  _isDownloadingDependencies = true;
  // Works on a copy, since the routine pauses between downloads and the list may change meanwhile.
  std::vector<Ref<AddressablesFeatureBase>> features = *Features;
  std::erase_if(features, [](const Ref<AddressablesFeatureBase>& feature) { return !feature; });
  // Lower numbers go first, and equal ones keep their order of registration: priorities 2, 0, 0
  // download the second feature, the third and then the first.
  std::ranges::stable_sort(features, {},
                           [](const Ref<AddressablesFeatureBase>& feature) { return feature->DownloadPriority(); });
  for (const Ref<AddressablesFeatureBase>& feature : features) {
    // Asked again although empty ones were removed above, because a feature can be destroyed while
    // an earlier download is awaited.
    if (!feature) continue;
    if (feature->IsPreparing()) {
      // Its own load brings what it needs.
      co_await Until([&] { return !feature || !feature->IsPreparing(); });
    } else if (Trim(feature->AddressablesLabel()).empty()) {
      Utils::SystemLogError(
          fmt::format("Feature.AddressablesLabel is null or white space! Type[{}]", feature->GetFeatureType()));
    } else {
      std::vector<std::string> labels = {feature->AddressablesLabel()};
      // One label at a time, awaited before the next, which is what makes the priority order hold.
      co_await AddressablesUtils::DownloadDependencies(std::move(labels));
    }
  }
  _isDownloadingDependencies = false;
}

}  // namespace mivo
