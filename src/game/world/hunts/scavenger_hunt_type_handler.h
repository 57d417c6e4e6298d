#pragma once

#include "game/world/hunts/scavenger_hunt_type_state.h"

namespace game {

class ScavengerHuntManager;

/// The games of one hunt type: starts them, keeps their clock and their state file, and tells the scene pieces.
class ScavengerHuntTypeHandler {
 public:
  Event<> OnGameStartAction;
  /// At each tick, at a start with the limit, and with 0 at a completion and a world reset.
  Event<int> OnTimeLeftChangedAction;
  /// After the game was reset.
  Event<> OnTimeUpAction;
  /// With the template guid of one of the game's items that is about to leave its level.
  Event<const std::string&> OnBeforeDestroyGameItemAction;
  /// After the game was reset.
  Event<> OnGameCompletedAction;

  ScavengerHuntTypeHandler(ScavengerHuntType type, ScavengerHuntManager& manager,
                           OrderedMap<int, Shared<ScavengerHuntTypeData>> dataByNumber);

  static std::string GetStateFileName(ScavengerHuntType type);

  ScavengerHuntType GetType() const { return _type; }
  int TimeLeft() const { return _state.timeLeft; }
  bool IsGameRunning() const { return _state.isGameRunning; }
  const std::string& GameGuid() const { return _state.gameGuid; }
  ScavengerHuntTypeState& State() { return _state; }
  /// Null while no game has started in this run, and for a saved game whose data is gone.
  const Shared<ScavengerHuntTypeData>& CurrentData() const { return _currentData; }

  /// The clock of a game that was running when the app closed goes on.
  void OnAppStart();
  /// The one after the last game, or the first again after the last of all.
  void StartNextGame();
  bool HasNextGameToPlay() const { return _dataDict.Contains(_state.gameNumber + 1); }
  void CompleteGame();

  void StartTimerIfNeeded();
  void StopTimerIfNeeded();
  void SaveState() const;
  void ResetWorldData();
  void OnBeforeDestroyLevelItem(const std::string& prefabGuid);

 private:
  Routine Countdown();
  void OnTimeUp();

  ScavengerHuntType _type;
  Ref<ScavengerHuntManager> _manager;
  ScavengerHuntTypeState _state;
  RoutineHandle _timerRoutine;
  OrderedMap<int, Shared<ScavengerHuntTypeData>> _dataDict;
  /// Kept after a completion, for its reward.
  Shared<ScavengerHuntTypeData> _currentData;
};

}  // namespace game
