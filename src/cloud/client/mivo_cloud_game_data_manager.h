#pragma once

#include "cloud/client/user.h"

namespace mivo {

/// Keeps a copy of the saved game in the family's cloud account, so that a parent who logs in on another device gets
/// the same progress. A game takes part by registering how to read and how to replace its whole saved game; until it
/// does, this does nothing.
class MivoCloudGameDataManager : public Component {
  ENGINE_TYPE(MivoCloudGameDataManager);

 public:
  using GameDataGetter = std::function<std::string()>;
  using GameDataSetter = std::function<void(const std::string&)>;

  static constexpr std::string_view DID_CHECK_FOR_GAME_DATA_KEY = "mivocore_mivocloud_did_check_for_game_data";
  static constexpr std::string_view SHOULD_GET_GAME_DATA_KEY = "mivocore_mivocloud_should_get_game_data";
  static constexpr std::string_view SHOULD_SEND_GAME_DATA_KEY = "mivocore_mivocloud_should_send_game_data";
  static constexpr float MAX_WAIT_FOR_SEND_SECONDS = 10;

  static void Init(GameDataGetter gameDataGetter, GameDataSetter gameDataSetter);

  bool IsInitialized(bool logErrorIfFalse) const;
  bool IsCloudActionInProgress() const { return _isSendingGameDataInProgress || _isGettingGameDataInProgress; }

  /// Replaces the game's saved game with the account's copy.
  void GetGameData(Callback<bool> onFinish);
  /// Replaces the account's copy with the game's saved game. Stays pending until it has gone through.
  void SendGameData(Callback<bool> onFinish);

  /// Once the registration loop that the resume restarted has ended.
  void OnGameResume();
  void OnUserMerge();

 private:
  void OnCreate() override;
  void OnSync(User::SyncType syncType);
  Routine SyncAfterRegistration();
  void SyncIfNeeded();
  Routine SendWhenNothingRuns(Callback<bool> onFinish);

  static inline PerRun<GameDataGetter> gameDataGetter;
  static inline PerRun<GameDataSetter> gameDataSetter;

  bool _isSendingGameDataInProgress = false;
  bool _isGettingGameDataInProgress = false;
  RoutineHandle _resumeSync;
};

}  // namespace mivo
