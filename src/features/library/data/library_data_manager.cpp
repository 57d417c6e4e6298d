/*
 * Keeps the current catalogue, answers which of its games are installed, and launches them or
 * opens their store pages. At start it loads the saved or shipped catalogue, then a routine waits
 * for the user's data, asks the server for a newer one and marks the pictures that the result
 * needs. An accepted answer replaces the catalogue object, is fitted by its Init and is saved for
 * the next start. Install checks are cached per game, per bundle and as a list; the three are
 * cleared together, on a resume or a client state sync. One flag admits a single download run at a
 * time, and a second one holds the routine until the server's answer has been handled.
 */
#include "features/library/data/library_data_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/deep_link_manager.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "features/library/data/library_response.h"
#include "framework/app/game_settings.h"
#include "framework/app/ios_bridges.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/localization_info.h"
#include "framework/storage/android_file_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/store_links.h"
#include "framework/utils/stored_data.h"
#include "framework/windows/window_manager.h"

namespace mivo {

namespace {

constexpr std::string_view OP = "getLibrary";

// Missing and unreadable text both come out as no catalogue, so callers need one check only.
std::optional<LibraryData> ParseCatalogue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return TryFromJson<LibraryData>(text);
}

/// The one in the device's language, else the one in English.
std::optional<LibraryData> ParseShippedCatalogue() {
  const std::string language = LocalizationInfo::GetLanguageCodeAndCountryCode().language;
  // For "fr" this tries "Library/DefaultData/LibraryDefaultJson_fr". The plain path is tried only
  // when that asset is absent, not when its text fails to parse.
  Shared<TextAsset> shipped =
      Resources::TryLoad<TextAsset>(fmt::format("{}_{}", LibraryDataManager::DEFAULT_DATA_PATH, language));
  if (!shipped) shipped = Utils::LoadFromResources<TextAsset>(LibraryDataManager::DEFAULT_DATA_PATH);
  return shipped ? ParseCatalogue(shipped->text) : std::nullopt;
}

const GameSettings& Settings() { return SettingsManager::MainSettings(); }

}  // namespace

REGISTER_COMPONENT(LibraryDataManager, AddressablesFeatureBase);

std::string LibraryDataManager::GetKey(std::string_view key) { return Utils::GetKeyForEnvironment(key); }

std::string LibraryDataManager::GetFallbackResourcesPath() const {
  return Utils::IsPortrait() ? "MivoCore/AF/Library/Fallback_LibraryView"
                             : "MivoCore/AF/Library/Fallback_LibraryView_Landscape";
}

void LibraryDataManager::OnCreate() {
  AddressablesFeatureBase::OnCreate();
  Instance = this;
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Add(
      this, &LibraryDataManager::OnAndroidChangedSavingFilesAppsPackage);
  // True from iOS 15 on; stays false on other platforms. IsGameInstalled uses it to decide whether
  // a "no" from the system needs a second opinion.
  if (Utils::IsIOS()) _isIOSDeviceWithSystemVersion15OrHeight = Utils::GetIOSVersion()[0] > 14;
  User::OnSyncAction.Add(this, &LibraryDataManager::OnSync);
}

// The local catalogue comes first: its dateModified goes into the request, and the library has
// something to show in the meantime.
void LibraryDataManager::OnStart() {
  LoadCachedOrDefaultData();
  StartDownloadEverything();
}

void LibraryDataManager::OnTeardown() {
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Remove(this);
  User::OnSyncAction.Remove(this);
  AddressablesFeatureBase::OnTeardown();
  // Another manager may have taken the place already, and its registration must stay.
  if (Instance == this) Instance = nullptr;
}

// A load that is done but brought no result counts as not loaded.
bool LibraryDataManager::IsFeatureLoaded() const {
  return _activeHandle.IsValid() && _activeHandle.IsDone() && _activeHandle.GetResult();
}

// Leaves the catalogue null if neither the saved nor the shipped one can be read; the next resume
// then asks the server without waiting for the half hour.
void LibraryDataManager::LoadCachedOrDefaultData() {
  const std::string fileName = GetKey(DATA_FILE_NAME_KEY);
  const std::string buildKey = GetKey(LAST_BUILD_NUMBER_KEY);
  // After an app update the saved file is dropped, so the catalogue shipped with the new build is
  // read instead of an older download. With no stored number the comparison is against 0, so a
  // first start takes this path as well.
  if (Settings().bundleVersionCode != StoredSettings::GetInt(buildKey, 0)) {
    FileManager::instance->DeleteTextFile(fileName);
    StoredSettings::SetInt(buildKey, Settings().bundleVersionCode);
  }
  std::optional<LibraryData> catalogue = ParseCatalogue(FileManager::instance->TryLoadTextFile(fileName).value_or(""));
  if (!catalogue) catalogue = ParseShippedCatalogue();
  if (!catalogue) return;
  CurrentLibraryData = MakeShared<LibraryData>(std::move(*catalogue));
  // The catalogue has to be current before Init runs, since choosing the featured game asks this
  // manager for the installed games, and that walks CurrentLibraryData. The timers are respected
  // here, so a restart does not move the rotation on early.
  CurrentLibraryData->Init(/*ignoreTimers=*/false);
}

// Does nothing while a run is under way. The time is taken at the start of a run, so the half hour
// on resume counts from there and not from its end.
void LibraryDataManager::StartDownloadEverything() {
  if (_isDownloadEverythingInProgress) return;
  _isDownloadEverythingInProgress = true;
  _lastDownloadEverythingCallTime = static_cast<float>(Time::GetRealTime());
  StartRoutine(DownloadEverything());
}

Routine LibraryDataManager::DownloadEverything() {
  co_await Until([] { return *User::IsReadyForUserSpecificData; });
  // Noted before the request, which may replace the catalogue. Having had none differs from any
  // date, so a first catalogue always counts as changed.
  const std::optional<std::string> dateModified =
      CurrentLibraryData ? std::optional(CurrentLibraryData->dateModified) : std::nullopt;
  co_await RequestLibrary();
  if (CurrentLibraryData) {
    MarkRequiredTextures();
    // The clean-up gets a new list only when the catalogue changed; otherwise the marked names
    // just stay available through GetRequiredTextureNames.
    if (CurrentLibraryData->dateModified != dateModified) HandRequiredTexturesToCleanUp();
  }
  _isDownloadEverythingInProgress = false;
  // Once ready, it stays ready, even if later requests fail. A run that ends without any catalogue
  // leaves it as it was.
  _isReady = _isReady || CurrentLibraryData;
}

// Returns at once without a cloud manager, and the run goes on with the catalogue at hand.
Routine LibraryDataManager::RequestLibrary() {
  if (!MivoCloudManager::Instance) co_return;
  const Locale locale = LocalizationInfo::GetLanguageCodeAndCountryCode();
  const std::string lastLanguage = StoredSettings::GetString(GetKey(LAST_LANGUAGE_CODE_REQUEST_KEY));
  const std::string lastCountry = StoredSettings::GetString(GetKey(LAST_COUNTRY_CODE_REQUEST_KEY));
  Json inner = Json::object();
  // The stored codes belong to the last accepted catalogue, not the last request. With "en" stored
  // and the device now in "de", the flag is sent with each request until a new catalogue is
  // accepted. Empty codes mean that none was accepted yet, which is no change.
  if ((!lastLanguage.empty() && lastLanguage != locale.language) ||
      (!lastCountry.empty() && lastCountry != locale.country)) {
    inner["did_user_change_settings"] = true;
  }
  if (CurrentLibraryData) inner["date_modified"] = CurrentLibraryData->dateModified;
  Json parameters = {{"library_data", inner}};
  // Set before sending: if the answer came during the call, setting it afterwards would leave the
  // wait below without an end.
  _isWaitingForLibraryResponse = true;
  MivoCloudManager::Instance->SendOperation(std::string(OP), &parameters,
                                            {this, [this, locale](const std::string& text) {
                                               // Passes the locale that was asked for, as the
                                               // device's language may have changed before the
                                               // answer came.
                                               OnLibraryResponse(text, locale.language, locale.country);
                                               // Cleared last, so the routine goes on only when the
                                               // new catalogue is in place.
                                               _isWaitingForLibraryResponse = false;
                                             }});
  co_await Until([this] { return !_isWaitingForLibraryResponse; });
}

// Replaces nothing unless the answer is good, parses and carries a date; on each early return the
// present catalogue, the saved file and the stored codes stay as they were.
void LibraryDataManager::OnLibraryResponse(const std::string& text, const std::string& languageCode,
                                           const std::string& countryCode) {
  const LibraryResponse response(text);
  response.Log(OP);
  if (!response.IsResultOk() || response.isAlreadyUpToDate) return;
  std::optional<LibraryData> catalogue = ParseCatalogue(response.libraryJson);
  if (!catalogue) {
    Utils::SystemLogError(fmt::format("Failed to parse libraryJson[{}]", response.libraryJson));
    return;
  }
  // The date is what the next request sends and what DownloadEverything compares, so a catalogue
  // without one is refused.
  if (catalogue->dateModified.empty()) {
    Utils::SystemLogError("libraryData.dateModified is null or empty!");
    return;
  }
  Utils::SystemLog(fmt::format("Downloaded new library json! cms_version[{}] dateModified[{}]", catalogue->cmsVersion,
                               catalogue->dateModified));
  // A new object instead of an edit in place: whoever still holds the old catalogue or one of its
  // games keeps it intact.
  CurrentLibraryData = MakeShared<LibraryData>(std::move(*catalogue));
  CurrentLibraryData->Init(/*ignoreTimers=*/true);
  // Saves the server's own text, not the fitted catalogue. Init changes lists and entries, and has
  // to run afresh on the next start with the installed games and settings of that time.
  FileManager::instance->SaveTextFile(GetKey(DATA_FILE_NAME_KEY), response.libraryJson);
  StoredSettings::SetString(GetKey(LAST_LANGUAGE_CODE_REQUEST_KEY), languageCode);
  StoredSettings::SetString(GetKey(LAST_COUNTRY_CODE_REQUEST_KEY), countryCode);
}

// Builds the set anew each time. Being a set, it keeps one name for a picture that several games
// share. Expects a catalogue, which the caller has checked.
void LibraryDataManager::MarkRequiredTextures() {
  _requiredTextureNames.clear();
  if (!RemoteAssetsManager::Instance) return;
  RemoteAssetsManager& remote = *RemoteAssetsManager::Instance;
  const auto mark = [&](const std::string& url) {
    if (!Trim(url).empty()) _requiredTextureNames.insert(remote.GetTextureNameForUrl(url));
  };
  LibraryData& catalogue = *CurrentLibraryData;
  if (const Shared<LibraryGame> current = GetCurrentGame()) mark(current->iconUrl);
  // A catalogue without a featured game has no picture of it to keep.
  catalogue.RefreshSectionsIfNeeded();
  const std::optional<int> featuredId = catalogue.GetFeaturedGameId();
  const Shared<LibraryGame> featured = featuredId ? catalogue.GetGame(*featuredId) : nullptr;
  if (featured) {
    for (const std::string* url :
         {&featured->coverPhotoUrl, &featured->regularUrl, &featured->roundUrl, &featured->iconUrl})
      mark(*url);
  }
  for (const Shared<LibraryGame>& game : catalogue.games) {
    if (!game || game == featured) continue;
    for (const std::string* url : {&game->regularUrl, &game->roundUrl, &game->iconUrl, &game->coverPhotoUrl})
      mark(*url);
    for (const LibraryGame::Content& item : game->content) {
      for (const std::string* url : {&item.regularUrl, &item.roundUrl, &item.coverPhotoUrl}) mark(*url);
    }
  }
  if (!catalogue.regularStructure) return;
  for (const LibrarySection& section : catalogue.regularStructure->sections) {
    for (const std::string* url :
         {&section.iconUrl, &section.headerUrl, &section.footerUrl, &section.headerTileUrl, &section.footerTileUrl})
      mark(*url);
  }
}

void LibraryDataManager::HandRequiredTexturesToCleanUp() {
  // An empty set can also mean that there was no remote assets manager to name the pictures, so it
  // is not passed on as a list of nothing to keep.
  if (_requiredTextureNames.empty()) {
    Utils::SystemLog("_requiredTextureNames.Count == 0");
    return;
  }
  RemoteAssetsGCManager::SetRequiredTextures(std::string(REQUIRED_TEXTURES_KEY),
                                             {_requiredTextureNames.begin(), _requiredTextureNames.end()},
                                             /*areSharedAssets=*/true);
  // From here until the next marking, GetRequiredTextureNames gives an empty set.
  _requiredTextureNames.clear();
}

void LibraryDataManager::OnGameResume() {
  // Games may have been installed or removed while the app was away, so this happens even when no
  // download follows.
  ClearInstalledGamesCache();
  if (_isDownloadEverythingInProgress) return;
  const float sinceLastRun = static_cast<float>(Time::GetRealTime()) - _lastDownloadEverythingCallTime;
  // Without a catalogue the waiting time is skipped; otherwise 1800 seconds must have passed since
  // the last run began.
  if (!CurrentLibraryData || sinceLastRun >= ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION) StartDownloadEverything();
}

void LibraryDataManager::OnSync(User::SyncType type) {
  // IsGameInstalled may fall back on the user's InstalledGames on iOS, so cached answers can be
  // out of date after this sync.
  if (type == User::SyncType::GetClientState) ClearInstalledGamesCache();
}

// Starts over after dropping all file operations and downloads in progress.
void LibraryDataManager::OnAndroidChangedSavingFilesAppsPackage() {
  if (!Utils::IsAndroidBuild()) return;
  Utils::SystemLog("LibraryDataManagter OnAndroidChangedSavingFilesAppsPackage");
  FileManager::instance->StopAndDiscardAllAsyncOperations();
  if (RemoteAssetsManager::Instance) RemoteAssetsManager::Instance->StopAndDiscardAllDownloads();
  StopAllRoutines();
  // The stopped routine can no longer reset its flags. Left set, the second one would make
  // StartDownloadEverything return at once, and no download would ever run again.
  _isWaitingForLibraryResponse = false;
  _isDownloadEverythingInProgress = false;
  StartDownloadEverything();
}

// The bundle answers and the list are worked out from the per-game answers, so clearing only some
// of them would let them disagree.
void LibraryDataManager::ClearInstalledGamesCache() {
  _cachedIsGameInstalled.clear();
  _cachedIsGameBundleInstalled.clear();
  _cachedInstalledGames = nullptr;
}

// Answers from cheapest to dearest: cache, running game, editor setting, then the device. Only
// real answers are cached; without a catalogue, an entry or an identifier it returns false
// uncached, so the game is checked again once the data is there.
bool LibraryDataManager::IsGameInstalled(int gameId) {
  if (LibraryGame::IsGameBundle(gameId)) return false;
  if (const auto found = _cachedIsGameInstalled.find(gameId); found != _cachedIsGameInstalled.end())
    return found->second;
  if (gameId == Settings().gameId) return _cachedIsGameInstalled[gameId] = true;
  if (Utils::IsEditor()) {
    return _cachedIsGameInstalled[gameId] =
               StoredSettings::GetInt(fmt::format("{}{}", EDITOR_INSTALLED_GAME_KEY, gameId)) == 1;
  }
  if (!CurrentLibraryData) return false;
  // Searches by itself because LibraryData::GetGame logs an error for an unknown id, and here an
  // unknown id is an ordinary "no".
  const std::optional<Shared<LibraryGame>> game = [&]() -> std::optional<Shared<LibraryGame>> {
    for (const Shared<LibraryGame>& entry : CurrentLibraryData->games) {
      if (entry && entry->id == gameId) return entry;
    }
    return std::nullopt;
  }();
  if (!game) return false;
  if (Utils::IsIOS()) {
    const LibraryGame::Platforms::IOSInfo* ios = (*game)->platforms ? (*game)->platforms->ios.get() : nullptr;
    if (!ios || ios->urlScheme.empty()) {
      Utils::SystemLogError(fmt::format("urlScheme is null or empty for gameId[{}]", gameId));
      return false;
    }
    bool isInstalled = IOSMivoAPI::IsGameInstalled(ios->urlScheme);
    // From iOS 15 the system answers for a limited number of declared schemes, so a "no" for a
    // scheme outside the first 50 proves nothing. The user's own list of installed games decides
    // then.
    if (!isInstalled && _isIOSDeviceWithSystemVersion15OrHeight &&
        !GameInstalledUtils::IsUrlSchemeUnder50(ios->urlScheme))
      isInstalled = (*User::InstalledGames).contains(gameId);
    return _cachedIsGameInstalled[gameId] = isInstalled;
  }
  const std::string package = (*game)->GetBundleId();
  if (package.empty()) {
    Utils::SystemLogError(fmt::format("packagename is null or empty for gameId[{}]", gameId));
    return false;
  }
  // Found by package name, that of the store in use.
  return _cachedIsGameInstalled[gameId] = Device::Current().FindApp(package).has_value();
}

// A bundle counts as installed when each of its games is: two out of three give false. An id that
// is no bundle gives false and is not cached.
bool LibraryDataManager::IsGameBundleInstalled(int bundleId) {
  if (!LibraryGame::IsGameBundle(bundleId)) return false;
  if (const auto found = _cachedIsGameBundleInstalled.find(bundleId); found != _cachedIsGameBundleInstalled.end())
    return found->second;
  bool isInstalled = false;
  if (CurrentLibraryData) {
    const auto bundle = std::ranges::find_if(
        CurrentLibraryData->games, [&](const Shared<LibraryGame>& game) { return game && game->id == bundleId; });
    // The check for an empty list is needed because all_of is true for no elements, which would
    // make an empty bundle count as installed.
    isInstalled = bundle != CurrentLibraryData->games.end() && !(*bundle)->games.empty() &&
                  std::ranges::all_of((*bundle)->games, [this](int member) { return IsGameInstalled(member); });
  }
  return _cachedIsGameBundleInstalled[bundleId] = isInstalled;
}

// Bundles never appear in it, as IsGameInstalled refuses their ids. Clearing the cache only lets
// go of the list; a caller that still holds it keeps the old one unchanged.
Shared<const std::vector<int>> LibraryDataManager::GetInstalledGames() {
  if (_cachedInstalledGames) return _cachedInstalledGames;
  auto installed = MakeShared<std::vector<int>>();
  if (CurrentLibraryData) {
    for (const Shared<LibraryGame>& game : CurrentLibraryData->games) {
      if (game && IsGameInstalled(game->id)) installed->push_back(game->id);
    }
  }
  _cachedInstalledGames = installed;
  return _cachedInstalledGames;
}

// Init adds an entry for the running game if the server sent none, so null mostly means that there
// is no catalogue yet.
Shared<LibraryGame> LibraryDataManager::GetCurrentGame() const {
  return CurrentLibraryData ? CurrentLibraryData->GetGame(Settings().gameId) : nullptr;
}

// The content matters only for a launch, the parental gate and the context only for the store. The
// result reaches the caller through onFinish, false for an id that the catalogue does not list.
void LibraryDataManager::OpenGame(int gameId, bool showParentalGate, const std::optional<AppContentData>& content,
                                  Callback<bool> onFinish, const std::string& context) {
  const Shared<LibraryGame> game = CurrentLibraryData ? CurrentLibraryData->GetGame(gameId) : nullptr;
  if (!game) {
    Utils::SystemLogError(fmt::format("OpenGame: game is null for gameId[{}]", gameId));
    return onFinish(false);
  }
  if (IsGameInstalled(gameId)) return LaunchGame(game, content, std::move(onFinish));
  OpenGameInStore(game, showParentalGate, std::move(onFinish), context);
}

// Without content the game is simply started; with content the data travels inside a link. Does
// not check that the game is installed, which OpenGame does beforehand.
void LibraryDataManager::LaunchGame(const Shared<LibraryGame>& game, const std::optional<AppContentData>& content,
                                    Callback<bool> onFinish) {
  if (!game) {
    Utils::SystemLogError("game is null!");
    return onFinish(false);
  }
  // Nothing can be launched in the editor, so the call is logged and reported as a success.
  if (Utils::IsEditor()) {
    Utils::SystemLog(fmt::format("LibraryDataManager.LaunchGame called in editor. gameId[{}] data[{}]", game->id,
                                 content ? ToJson(*content) : "null"));
    return onFinish(true);
  }
  // Content for the running game is handled inside the app, with no link leaving it.
  if (content && game->id == Settings().gameId) return onFinish(DeepLinkManager::InvokeDeepLinkContentAction(*content));
  const LibraryGame::Platforms::IOSInfo* ios = game->platforms ? game->platforms->ios.get() : nullptr;
  // Taken from the iOS entry on Android too, where it forms the content link; a game without that
  // entry can still be started there without content.
  const std::string urlScheme = ios ? ios->urlScheme : "";
  if (Utils::IsIOS()) {
    if (urlScheme.empty()) {
      Utils::SystemLogError(fmt::format("urlScheme is null or empty for gameId[{}]", game->id));
      return onFinish(false);
    }
    // Set before the system is asked, as analytics reads it when the app goes to the background.
    IsAboutToLaunchOtherGame = true;
    const std::string link = urlScheme + "://";
    if (content) {
      IOSMivoAPI::OpenUrl(DeepLinkManager::AddDataToUrl(link, *content));
    } else {
      NativeAppstore::OpenAppWithUrlScheme(urlScheme, std::to_string(game->id));
    }
    // Says that the launch was requested; what the system made of it is not looked at.
    return onFinish(true);
  }
  const std::string package = game->GetBundleId();
  if (package.empty()) {
    Utils::SystemLogError(fmt::format("appPackageName is null or empty for gameId[{}]", game->id));
    return onFinish(false);
  }
  if (!content) {
    // A game that did not start is not reported as opened, nor awaited by analytics.
    const bool hasLaunched = Device::Current().LaunchApp(package);
    IsAboutToLaunchOtherGame = hasLaunched;
    return onFinish(hasLaunched);
  }
  if (urlScheme.empty()) {
    Utils::SystemLogError(fmt::format("urlScheme is null or empty for gameId[{}]", game->id));
    return onFinish(false);
  }
  IsAboutToLaunchOtherGame = true;
  // The link goes to that one app only, which must declare the scheme; otherwise its store page opens instead.
  if (!Device::Current().OpenLinkInApp(DeepLinkManager::AddDataToUrl(urlScheme + "://", *content), package))
    return OpenGameInStore(game, /*showParentalGate=*/true, std::move(onFinish));
  onFinish(true);
}

// Prepares the opening as a function first and runs it at once or after the parental gate. Missing
// store data is thus reported before a parent is asked anything.
void LibraryDataManager::OpenGameInStore(const Shared<LibraryGame>& game, bool showParentalGate,
                                         Callback<bool> onFinish, const std::string& context) {
  if (!game) {
    Utils::SystemLogError("game is null!");
    return onFinish(false);
  }
  std::function<void()> open;
  if (Utils::IsIOS()) {
    const LibraryGame::Platforms::IOSInfo* ios = game->platforms ? game->platforms->ios.get() : nullptr;
    if (!ios || ios->urlScheme.empty()) {
      Utils::SystemLogError(fmt::format("urlScheme is null or empty for gameId[{}]", game->id));
      return onFinish(false);
    }
    if (ios->itunesLink.empty()) {
      Utils::SystemLogError(fmt::format("itunesLink is null or empty for gameId[{}]", game->id));
      return onFinish(false);
    }
    const bool useSheet = CurrentLibraryData && CurrentLibraryData->ShouldUseNativeAppstore();
    // Captures by value, since the gate may be answered long after this call returned and a newer
    // catalogue took over. The game is shared and so stays alive until then.
    open = [game, useSheet, link = ios->itunesLink] {
      const int storeId = useSheet ? game->GetStoreID() : -1;
      // The store sheet needs a numeric id. With -1, because the sheet is switched off or the game
      // has no id, the plain link is opened instead.
      if (storeId != -1) return NativeAppstore::OpenAppInStore(std::to_string(storeId));
      Device::Current().OpenAddress(link);
    };
  } else {
    const StoreLink link = Utils::GetAndroidStoreUrl(game->GetAndroidListings());
    open = [link] { Utils::OpenSpecialUrlAndroid(link.url, link.package, link.urlFallback); };
  }
  if (!showParentalGate) {
    open();
    return onFinish(true);
  }
  // With no window manager the gate cannot be shown, so the store stays closed and the caller gets
  // false.
  if (!WindowManager::instance) return onFinish(false);
  // The store opens only from the first callback, after the gate is passed; the second one reports
  // false and opens nothing.
  WindowManager::instance->OpenPerentalControlWithAction({this,
                                                          [open, onFinish] {
                                                            open();
                                                            onFinish(true);
                                                          }},
                                                         {this, [onFinish] { onFinish(false); }},
                                                         /*useDate=*/false, context);
}

}  // namespace mivo
