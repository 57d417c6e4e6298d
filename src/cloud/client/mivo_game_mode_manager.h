#pragma once

#include "cloud/client/response.h"

namespace mivo {

/// The remote configuration that comes with the game mode. Nothing in this game reads a field of it yet.
struct Config {
  static const Config Default;

  ENGINE_RECORD(Config);
};

/// "gameConfig": whether the game is under store review, whether analytics may be sent, and the configuration.
class MivoGameModeResponse : public Response {
 public:
  bool isGameInReview = false;
  bool shouldSendAnalyticsEvents = false;
  Config config = Config::Default;

  explicit MivoGameModeResponse(std::string_view responseText);
};

/// Asks the cloud at start and on every resume how the published game is to behave, and keeps the two flags for the
/// next start.
class MivoGameModeManager : public Component {
  ENGINE_TYPE(MivoGameModeManager);

 public:
  struct Keys {
    static constexpr std::string_view IS_GAME_IN_REVIEW = "MivoCore_MivoGameMode_IsGameInReview";
    static constexpr std::string_view SHOULD_SEND_ANALYTICS_EVENTS = "MivoCore_MivoGameMode_ShouldSendAnalyticsEvents";
  };

  static inline Ref<MivoGameModeManager> Instance;
  /// A reply came in this run.
  static inline PerRun<bool> IsReceivcedGameMode{false};
  /// Raised once a reply has been applied.
  static inline StaticEvent<> OnGameModeReceivedAction;

  bool IsGameInReview = true;
  bool ShouldSendAnalyticsEvents = false;
  Config CurrentConfig = Config::Default;

  void OnGameResume() { StartRoutine(GetGameMode()); }
  void PrintGameModeInfo(bool isLocal) const;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(GetGameMode()); }
  Routine GetGameMode();
  void Apply(const MivoGameModeResponse& response);

  bool _isGettingGameModeInProgress = false;
};

}  // namespace mivo
