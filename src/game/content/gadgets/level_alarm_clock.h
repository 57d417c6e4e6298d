#pragma once

#include "engine/tween/tween.h"
#include "game/level/items/level_item.h"

namespace game {

class GameSoundPlayer;

/// A clock that each tap sets ticking, then ringing with its hammer shaking, then quiet again.
class LevelAlarmClock : public LevelItem {
  ENGINE_TYPE(LevelAlarmClock);

 public:
  /// Stored as its number.
  ENGINE_NESTED_ENUM(StateType, None, Off, Tick, Alarm);

  StateType GetState() const { return _stateType; }
  /// Steps to the next state without showing it.
  void ChangeState();
  void SyncState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void SetOff();
  void SetTick();
  void SetAlarm();

  // Settings
  Ref<SceneObject> _handle;
  Ref<GameSoundPlayer> _soundPlayer;

  StateType _stateType = StateType::Off;
  Tween _tweenId;
};

struct LevelAlarmClockPD {
  int stateTypeIndex = 0;

  ENGINE_RECORD(LevelAlarmClockPD, stateTypeIndex);
};

}  // namespace game
