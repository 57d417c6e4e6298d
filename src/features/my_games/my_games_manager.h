#pragma once

#include <memory>

#include "features/addressables/addressables_feature_base.h"

namespace mivo {

struct MyGamesSuggestionsData;
class MyGamesSuggestionsResponse;

/// My games: its screen's feature, and the games that the screen suggests beside each installed one. Until the server
/// has answered for the installed games, a backup serves: the cache of the last answer, or the text that the app ships.
class MyGamesManager : public AddressablesFeatureBase {
  ENGINE_TYPE(MyGamesManager);

 public:
  struct Keys {
    static constexpr std::string_view DATA = "MivoCore_MyGames_Data";
    static constexpr std::string_view LAST_BUILD_NUMBER = "MivoCore_MyGames_LastBuildNumber";
  };
  static constexpr std::string_view DEFAULT_DATA_PATH = "MivoCore/AF/MyGames/DefaultData/MyGamesDefaultJson";
  static constexpr std::string_view OP = "game-suggestions";

  static inline Ref<MyGamesManager> Instance;

  /// What the screen shows; none until the server has answered, or failed to.
  std::shared_ptr<const MyGamesSuggestionsData> CurrentSuggestionsData;

  void Init(bool didChangeVersion) override;

  /// Asks the server once it may, unless its answer is held or on its way.
  Routine GetSuggestions(std::vector<int> gameList);
  void GetSuggestionsIfNeeded(std::vector<int> gameList) { StartRoutine(GetSuggestions(std::move(gameList))); }
  void GetSuggestionsFromCloud(std::vector<int> gameIds, Callback<const MyGamesSuggestionsResponse&> handler);

  bool IsFeatureLoaded() const;
  bool IsBackupData() const { return _isBackupData; }

  std::string GetFeatureCloudResponseKey() const override { return "MyGames"; }
  std::string GetFeatureKey() const override { return "AF_MyGames"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::MyGames; }
  std::string GetFallbackResourcesPath() const override;
  bool AllowNonGameScreenOrientation() const override { return false; }

 private:
  void OnCreate() override;
  void OnTeardown() override;

  Routine LoadBackupData();
  void OnSuggestionsResponse(const MyGamesSuggestionsResponse& response);

  bool _isGettingSuggestionsDataFromServer = false;
  /// Empty until the backup is loaded, never none.
  std::shared_ptr<const MyGamesSuggestionsData> _backupSuggestionsData;
  std::string _backupSuggestionsJson;
  bool _isBackupData = false;
};

}  // namespace mivo
