/*
 * Drives one hunt type through start, countdown and end, with _state as the single record of
 * progress. The constructor restores that record from its text file, and SaveState() writes it
 * back. StartNextGame() fills it and starts the clock; CompleteGame() and OnTimeUp() clear it and
 * then tell the listeners.
 */
#include "game/world/hunts/scavenger_hunt_type_handler.h"

#include "framework/storage/record_files.h"
#include "game/world/hunts/scavenger_hunt_manager.h"

namespace game {

namespace {

constexpr int kFirstGameNumber = 1;

}  // namespace

ScavengerHuntTypeHandler::ScavengerHuntTypeHandler(ScavengerHuntType type, ScavengerHuntManager& manager,
                                                   OrderedMap<int, Shared<ScavengerHuntTypeData>> dataByNumber)
    : _type(type), _manager(manager), _dataDict(std::move(dataByNumber)) {
  // A state that cannot be loaded becomes a fresh one: no game running and number 0.
  _state = Utils::TryLoadSerializableClassFromTextFile<ScavengerHuntTypeState>(GetStateFileName(type))
               .value_or(ScavengerHuntTypeState());
  if (!_state.isGameRunning) return;
  if (const Shared<ScavengerHuntTypeData>* data = _dataDict.Find(_state.gameNumber)) {
    _currentData = *data;
  } else {
    Log::Error("No data found!");
  }
}

std::string ScavengerHuntTypeHandler::GetStateFileName(ScavengerHuntType type) {
  return fmt::format("ScavengerHunt_{}_State", ToString(type));
}

void ScavengerHuntTypeHandler::OnAppStart() {
  if (_state.isGameRunning) StartTimerIfNeeded();
}

void ScavengerHuntTypeHandler::StartNextGame() {
  // With games 1 to 3, a state at 0 starts 1, and a state at 3 looks for 4, finds none and goes
  // back to 1.
  const Shared<ScavengerHuntTypeData>* data = _dataDict.Find(_state.gameNumber + 1);
  if (!data) data = _dataDict.Find(kFirstGameNumber);
  if (!data) return Log::Error("No Data Found For GameNumber[{}]", kFirstGameNumber);
  const ScavengerHuntTypeData& game = **data;
  std::vector<std::string> itemGuids;
  for (const PDPrefabReference& item : game.itemsPrefabs) itemGuids.push_back(item.prefabGuid);
  // A refused start leaves the state as it was, and returns before the data changes or an event is
  // raised.
  if (!_state.StartNewGame(game.gameNumber, game.timeLimit, itemGuids, game.spawnersCount, game.sceneDataList)) return;
  _currentData = *data;
  OnTimeLeftChangedAction(game.timeLimit);
  StartTimerIfNeeded();
  OnGameStartAction();
}

void ScavengerHuntTypeHandler::CompleteGame() {
  // Must come before the reset, which clears useTimeLimit; after that StopTimerIfNeeded() would
  // return without stopping the countdown.
  StopTimerIfNeeded();
  _state.ResetCurrentGame();
  OnTimeLeftChangedAction(0);
  OnGameCompletedAction();
}

void ScavengerHuntTypeHandler::StartTimerIfNeeded() {
  if (!_state.useTimeLimit || _timerRoutine) return;
  _timerRoutine = _manager->StartRoutine(Countdown());
}

void ScavengerHuntTypeHandler::StopTimerIfNeeded() {
  if (!_state.useTimeLimit) return;
  _timerRoutine.Stop();
  // An empty handle is what lets StartTimerIfNeeded() start a new countdown later.
  _timerRoutine = {};
}

Routine ScavengerHuntTypeHandler::Countdown() {
  while (true) {
    // The time drops only after a full second, so a stop during the wait does not count the part
    // already waited.
    co_await Seconds(1);
    _state.timeLeft = std::max(0, _state.timeLeft - 1);
    OnTimeLeftChangedAction(_state.timeLeft);
    if (_state.timeLeft <= 0) co_return OnTimeUp();
  }
}

void ScavengerHuntTypeHandler::OnTimeUp() {
  StopTimerIfNeeded();
  _state.ResetCurrentGame();
  // No 0 is sent to OnTimeLeftChangedAction here, because the last tick has just reported it.
  OnTimeUpAction();
}

void ScavengerHuntTypeHandler::SaveState() const {
  FileManager::instance->SaveTextFile(GetStateFileName(_type), ToJson(_state));
}

void ScavengerHuntTypeHandler::ResetWorldData() {
  // Stops without asking useTimeLimit, unlike StopTimerIfNeeded().
  _timerRoutine.Stop();
  _timerRoutine = {};
  _state = {};
  FileManager::instance->DeleteTextFile(GetStateFileName(_type));
  OnTimeLeftChangedAction(0);
}

void ScavengerHuntTypeHandler::OnBeforeDestroyLevelItem(const std::string& prefabGuid) {
  if (!_currentData || !_currentData->IsPartOfItemsCollection(prefabGuid)) return;
  if (_state.isGameRunning) {
    const auto entry =
        std::ranges::find(_state.spawnStates, prefabGuid, &ScavengerHuntTypeState::SpawnState::prefabGuid);
    // Marks the item as no longer out, before the event below makes its spawner try again.
    if (entry != _state.spawnStates.end()) entry->didSpawn = false;
  }
  OnBeforeDestroyGameItemAction(prefabGuid);
}

}  // namespace game
