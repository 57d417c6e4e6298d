/*
 * Steps a clock through off, tick and alarm, matching handle and sound to the state. A tap calls
 * ChangeState and then SyncState, in that order, as the second shows what the first has set;
 * loading sets the state itself and shares SyncState. _tweenId holds the handle's latest tween, so
 * that a new state can stop it.
 */
#include "game/content/gadgets/level_alarm_clock.h"

#include "game/core/sound/game_sound_player.h"

namespace game {

namespace {

constexpr std::string_view TICK_AUDIO_CLIP_NAME = "Clock Tick";
constexpr std::string_view ALARM_AUDIO_CLIP_NAME = "Clock Alarm";
constexpr float kRingAngle = 15;

}  // namespace

REGISTER_COMPONENT(LevelAlarmClock, LevelItem, _handle, _soundPlayer);

void LevelAlarmClock::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  ChangeState();
  SyncState();
}

void LevelAlarmClock::ChangeState() {
  switch (_stateType) {
    case StateType::Off: _stateType = StateType::Tick; break;
    case StateType::Tick: _stateType = StateType::Alarm; break;
    default: _stateType = StateType::Off; break;
  }
}

void LevelAlarmClock::SyncState() {
  // The alarm's ping-pong is not ended anywhere else and would go on shaking the handle in the
  // next state.
  _tweenId.Cancel();
  switch (_stateType) {
    case StateType::Off: return SetOff();
    case StateType::Tick: return SetTick();
    case StateType::Alarm: return SetAlarm();
    default: return;
  }
}

void LevelAlarmClock::SetOff() {
  _tweenId = Tween::RotateLocal(_handle, 0, 0.1f);
  _soundPlayer->Stop();
}

void LevelAlarmClock::SetTick() { _soundPlayer->Play(TICK_AUDIO_CLIP_NAME, true); }

void LevelAlarmClock::SetAlarm() {
  // From rest to one side is half a swing and takes half the time: 15 degrees in 0.03 s, then 30
  // in 0.06 s.
  _tweenId = Tween::RotateLocal(_handle, kRingAngle, 0.03f).OnComplete(this, [this] {
    _tweenId = Tween::RotateLocal(_handle, -kRingAngle, 0.06f).PingPong();
  });
  _soundPlayer->Play(ALARM_AUDIO_CLIP_NAME, true);
}

PersistentData LevelAlarmClock::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelAlarmClockPD{static_cast<int>(_stateType)});
}

void LevelAlarmClock::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelAlarmClockPD>(allData);
  // A state already shown is not started again; a new clock is off, so a saved off changes
  // nothing.
  if (!saved || static_cast<StateType>(saved->stateTypeIndex) == _stateType) return;
  _stateType = static_cast<StateType>(saved->stateTypeIndex);
  SyncState();
}

}  // namespace game
