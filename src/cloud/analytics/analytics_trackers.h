#pragma once

#include "framework/mivo.h"

namespace mivo {

/// When the player stops touching the screen for a minute, and comes back; and how long they really played.
class AnalyticsIdleTracker : public Component {
  ENGINE_TYPE(AnalyticsIdleTracker);

 public:
  static constexpr float IDLE_TIME = 60;

  double ActiveTime() const { return _activeTime; }
  bool IsIdle() const { return _isIdle; }
  void ResetTimer();
  static float GetTimeNow();

 private:
  void OnFrame() override;

  float _lastInputTime = 0;
  bool _isIdle = false;
  double _activeTime = 0;
};

/// The last moment at which a game was known to run, so that the next start can tell that a run went on after its
/// last record.
struct GameTimestamp {
  int gameId = 0;
  int64_t timestamp = 0;
  ENGINE_RECORD(GameTimestamp, gameId, timestamp);
};

/// Notes every three minutes that the app is alive.
class AnalyticsAliveTracker : public Component {
  ENGINE_TYPE(AnalyticsAliveTracker);

 public:
  static constexpr std::string_view KEY = "MivoCore_Analytics_AliveTracker";
  static constexpr float SAVE_INTERVAL = 180;

  void ResetTimer();
  static std::optional<GameTimestamp> GetLastAliveSaveTime();
  void SaveCurrentTime();
  static std::string GetKey(std::string_view key);

 private:
  Routine TrackAlive();

  RoutineHandle _loop;
};

}  // namespace mivo
