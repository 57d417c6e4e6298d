/*
 * Holds the suggestions that the screen shows and chooses their source. Init starts
 * LoadBackupData, which fills the backup from the cached answer or else from the shipped text.
 * GetSuggestions asks the cloud: a good answer becomes the current data and its text, if there is
 * one, goes to the cache, while a failed one puts the backup in place and sets _isBackupData,
 * which leaves a later call free to ask again. The two routines may finish in either order.
 */
#include "features/my_games/my_games_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "engine/core/strings.h"
#include "features/library/data/library_data_manager.h"
#include "features/my_games/my_games_suggestions_data.h"
#include "features/my_games/my_games_suggestions_response.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

std::string Key(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

int BuildNumber() { return SettingsManager::instance ? SettingsManager::MainSettings().bundleVersionCode : 0; }

/// A build that names no cloud never hears from one: it neither waits for the catalogue's refresh nor asks.
bool HasCloud() { return MivoCloudManager::Instance && !MivoCloudManager::Instance->GetHost().empty(); }

}  // namespace

REGISTER_COMPONENT(MyGamesManager, AddressablesFeatureBase);

void MyGamesManager::OnCreate() {
  AddressablesFeatureBase::OnCreate();
  Instance = this;
  // A failed answer may publish the backup before LoadBackupData has filled it, so it must point
  // to an object from the start.
  _backupSuggestionsData = std::make_shared<MyGamesSuggestionsData>();
}

void MyGamesManager::OnTeardown() {
  AddressablesFeatureBase::OnTeardown();
  // A newer manager that has taken the place keeps it.
  if (Instance == this) Instance = nullptr;
}

std::string MyGamesManager::GetFallbackResourcesPath() const {
  return Utils::IsPortrait() ? "MivoCore/AF/MyGames/Fallback_MyGamesView"
                             : "MivoCore/AF/MyGames/Fallback_MyGamesView_Landscape";
}

void MyGamesManager::Init(bool didChangeVersion) {
  AddressablesFeatureBase::Init(didChangeVersion);
  StartRoutine(LoadBackupData());
}

Routine MyGamesManager::LoadBackupData() {
  co_await Until([] { return LibraryDataManager::Instance && LibraryDataManager::Instance->CurrentLibraryData; });
  FileManager& files = *FileManager::instance;
  // Cached text is dropped when the build changes. With 41 stored and build 42 running, the text
  // is deleted and 42 stored; on the next start the numbers agree, and an answer cached since then
  // is used.
  if (StoredSettings::GetInt(Key(Keys::LAST_BUILD_NUMBER)) != BuildNumber()) {
    files.DeleteTextFile(Key(Keys::DATA));
    StoredSettings::SetInt(Key(Keys::LAST_BUILD_NUMBER), BuildNumber());
  }
  std::optional<std::string> text = files.TryLoadTextFile(Key(Keys::DATA));
  std::string source(Keys::DATA);
  if (!text) {
    // The shipped text in the device's language, else in English.
    const std::string language = LocalizationInfo::GetLanguageCodeAndCountryCode().language;
    Shared<TextAsset> asset = Resources::TryLoad<TextAsset>(fmt::format("{}_{}", DEFAULT_DATA_PATH, language));
    if (!asset) asset = Resources::TryLoad<TextAsset>(DEFAULT_DATA_PATH);
    // With no shipped text either, the empty backup from OnCreate stays.
    if (!asset) co_return;
    text = asset->text;
    source = DEFAULT_DATA_PATH;
    // Only the shipped text waits here; a cached answer is parsed at once. Without a cloud the
    // condition holds from the start.
    co_await Until(
        [] { return !HasCloud() || (LibraryDataManager::Instance && LibraryDataManager::Instance->IsReady()); });
  }
  try {
    const std::shared_ptr<Json> json = ParseJsonFile(*text, source);
    if (!json->is_object()) co_return;
    auto [data, merged] = MyGamesSuggestionsData::Parse(*json, nullptr);
    // Reached only when parsing succeeded. A DataError leaves both the old backup and its text as
    // they were.
    _backupSuggestionsData = std::move(data);
    _backupSuggestionsJson = std::move(merged);
    // The current data still points to the earlier, empty backup if an answer failed before this
    // load ended. Replacing the backup does not change that pointer, so it is set again here.
    if (_isBackupData) CurrentSuggestionsData = _backupSuggestionsData;
  } catch (const DataError& error) {
    Utils::SystemLogError(fmt::format("MyGames LoadBackupData: [{}]", error.what()));
  }
}

Routine MyGamesManager::GetSuggestions(std::vector<int> gameList) {
  // Data taken from the backup does not count as an answer, so such a call goes on to ask.
  if ((CurrentSuggestionsData && !_isBackupData) || _isGettingSuggestionsDataFromServer) co_return;
  if (!HasCloud()) {
    CurrentSuggestionsData = _backupSuggestionsData;
    _isBackupData = true;
    co_return;
  }
  // Set before the wait for the user, so that calls made during that wait leave at the check
  // above.
  _isGettingSuggestionsDataFromServer = true;
  co_await Until([] { return *User::IsReadyForUserSpecificData; });
  GetSuggestionsFromCloud(std::move(gameList), {this, &MyGamesManager::OnSuggestionsResponse});
}

void MyGamesManager::OnSuggestionsResponse(const MyGamesSuggestionsResponse& response) {
  _isGettingSuggestionsDataFromServer = false;
  // A reply that carries nothing keeps the backup too, so that the screen need
  // not wait for the next resume.
  if (!response.IsResultOk() || !response.myGamesSuggestionsData) {
    CurrentSuggestionsData = _backupSuggestionsData;
    _isBackupData = true;
    return;
  }
  CurrentSuggestionsData = response.myGamesSuggestionsData;
  // The saved text serves as the backup from a later start on; the backup in memory stays as it
  // is.
  if (response.myGamesSuggestionsText)
    FileManager::instance->SaveTextFile(Key(Keys::DATA), *response.myGamesSuggestionsText);
  _isBackupData = false;
}

void MyGamesManager::GetSuggestionsFromCloud(std::vector<int> gameIds,
                                             Callback<const MyGamesSuggestionsResponse&> handler) {
  if (!MivoCloudManager::Instance) {
    Utils::SystemLogError("MivoCloudManager is null!");
    // The handler is not called on this path, so the flag is cleared here. Left set, it would make
    // later calls to GetSuggestions return without asking.
    _isGettingSuggestionsDataFromServer = false;
    return;
  }
  Json data = {{"gameIds", std::move(gameIds)}};
  MivoCloudManager::Instance->SendOperation(std::string(OP), &data, {this, [this, handler](const std::string& text) {
                                                                       // The response lives only as long as this callback,
                                                                       // so a handler must copy what it wants to keep, as
                                                                       // OnSuggestionsResponse does with the shared
                                                                       // pointer. The backup's text is read when the answer
                                                                       // comes, not when the request is sent.
                                                                       const MyGamesSuggestionsResponse response(
                                                                           text, _backupSuggestionsJson);
                                                                       response.Log(OP);
                                                                       handler(response);
                                                                     }});
}

bool MyGamesManager::IsFeatureLoaded() const {
  // Being done is not enough: a load that ended with an empty result counts as not loaded.
  // Validity is tested first, before the handle is asked for anything else.
  return _activeHandle.IsValid() && _activeHandle.IsDone() && _activeHandle.GetResult();
}

}  // namespace mivo
