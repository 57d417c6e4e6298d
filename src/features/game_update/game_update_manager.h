#pragma once

#include "features/game_update/game_update_response.h"
#include "framework/mivo.h"

namespace mivo {

/// Asks the maker's service at every visit of the home screen whether a newer version of the game is out, and then
/// shows `GameUpdateWindow` with the update's cover.
class GameUpdateManager : public Component {
  ENGINE_TYPE(GameUpdateManager);

 public:
  static constexpr std::string_view OPERATION = "getGameUpdate";
  /// The cleanup group of the cover picture.
  static constexpr std::string_view TEXTURES_GROUP_KEY = "GameUpdate";

  static inline Ref<GameUpdateManager> Instance;

  /// Calls back once, with a failed response when the request failed. It waits until the cloud can be used.
  void GetGameUpdateFromServer(Callback<const GameUpdateResponse&> onResponse);

 private:
  void OnCreate() override;
  void OnSceneLoaded(Scene& scene, LoadMode mode);
  void OnGameUpdate(const GameUpdateResponse& response);
  Routine SendWhenCloudIsReady(Callback<const GameUpdateResponse&> onResponse);

  /// Visits of the home screen while the cloud is not ready yet ask only once.
  bool _isWaitingForCloud = false;
};

}  // namespace mivo
