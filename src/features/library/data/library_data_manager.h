#pragma once

#include "cloud/client/app_content_data.h"
#include "cloud/client/user.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/library/data/library_data.h"

namespace mivo {

/// The catalogue of the maker's games, for the library screen and every feature that shows, checks or opens one of
/// them. It starts from the last catalogue downloaded for this build, else the one that the app ships, and asks the
/// server for a newer one once the device is known, and again on a resume half an hour later.
///
/// A game counts as installed when the device finds its package; opening one launches it, or shows its store page.
class LibraryDataManager : public AddressablesFeatureBase {
  ENGINE_TYPE(LibraryDataManager);

 public:
  static constexpr float ALLOW_DOWNLOAD_EVENRYTHING_AGAIN_AFTER_DURATION = 1800;
  static constexpr std::string_view DATA_FILE_NAME_KEY = "MivoCore_Library_Data";
  static constexpr std::string_view LAST_BUILD_NUMBER_KEY = "MivoCore_Library_LastBuildNumber";
  static constexpr std::string_view LAST_LANGUAGE_CODE_REQUEST_KEY = "MivoCore_Library_LastLanguageCodeRequest";
  static constexpr std::string_view LAST_COUNTRY_CODE_REQUEST_KEY = "MivoCore_Library_LastCountryCodeRequest";
  /// The catalogue that the app ships, with "_" and a language code after it for one in that language.
  static constexpr std::string_view DEFAULT_DATA_PATH = "Library/DefaultData/LibraryDefaultJson";
  /// In the editor, a stored 1 under this key and a game id makes that game count as installed.
  static constexpr std::string_view EDITOR_INSTALLED_GAME_KEY = "MivoCore_Editor_InstalledGame_";
  static constexpr std::string_view REQUIRED_TEXTURES_KEY = "Library";

  static inline Ref<LibraryDataManager> Instance;

  /// Replaced whole by a newer catalogue, never changed in place by the manager.
  Shared<LibraryData> CurrentLibraryData;
  /// Set while another game is being opened; analytics reads it when the app goes to the background.
  bool IsAboutToLaunchOtherGame = false;

  /// The key of a stored setting or file in the current cloud environment.
  static std::string GetKey(std::string_view key);

  std::string GetFeatureCloudResponseKey() const override { return "Library"; }
  std::string GetFeatureKey() const override { return "AF_Library"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::Library; }
  std::string GetFallbackResourcesPath() const override;
  bool AllowNonGameScreenOrientation() const override { return false; }

  /// Launches the game when it is installed, else shows its store page, behind the parental gate if asked.
  void OpenGame(int gameId, bool showParentalGate, const std::optional<AppContentData>& content = {},
                Callback<bool> onFinish = {}, const std::string& context = {});
  void LaunchGame(const Shared<LibraryGame>& game, const std::optional<AppContentData>& content = {},
                  Callback<bool> onFinish = {});
  void OpenGameInStore(const Shared<LibraryGame>& game, bool showParentalGate, Callback<bool> onFinish = {},
                       const std::string& context = {});

  bool IsGameInstalled(int gameId);
  bool IsGameBundleInstalled(int bundleId);
  /// The installed games of the catalogue, in its order. The same list until the caches are cleared.
  Shared<const std::vector<int>> GetInstalledGames();
  void ClearInstalledGamesCache();
  /// The catalogue's entry of this game.
  Shared<LibraryGame> GetCurrentGame() const;

  void OnGameResume();

  bool IsReady() const { return _isReady; }
  bool IsDownloadEverythingInProgress() const { return _isDownloadEverythingInProgress; }
  /// Whether the remote screen's template has finished loading, with or without success.
  bool IsFeatureLoaded() const;
  /// The names of the pictures that the catalogue needs, as marked in the last refresh.
  const std::set<std::string>& GetRequiredTextureNames() const { return _requiredTextureNames; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  void LoadCachedOrDefaultData();
  void StartDownloadEverything();
  Routine DownloadEverything();
  Routine RequestLibrary();
  void OnLibraryResponse(const std::string& text, const std::string& languageCode, const std::string& countryCode);
  void MarkRequiredTextures();
  void HandRequiredTexturesToCleanUp();
  void OnSync(User::SyncType type);
  void OnAndroidChangedSavingFilesAppsPackage();
  bool IsInstalledOnDevice(const LibraryGame& game);

  std::set<std::string> _requiredTextureNames;
  std::unordered_map<int, bool> _cachedIsGameInstalled;
  Shared<const std::vector<int>> _cachedInstalledGames;
  std::unordered_map<int, bool> _cachedIsGameBundleInstalled;
  bool _isReady = false;
  bool _isDownloadEverythingInProgress = false;
  bool _isWaitingForLibraryResponse = false;
  float _lastDownloadEverythingCallTime = 0;
  bool _isIOSDeviceWithSystemVersion15OrHeight = false;
};

}  // namespace mivo
