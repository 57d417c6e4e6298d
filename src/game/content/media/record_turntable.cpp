/*
 * Holds one record for whichever component owns it, plays its clip and moves the record and needle
 * while it plays. The real record is parked elsewhere while a sprite on the turntable stands in
 * for it and forwards its input. PutRecord fills the turntable; DropRecord or a drag empties it.
 * SyncState brings sound, particles and motion into line with _isOn, and Init must come before all
 * of these.
 */
#include "game/content/media/record_turntable.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/media/level_music_record.h"
#include "game/core/interaction/game_input_event_trigger.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/scene_object_map.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

void RecordTurntable::Init(Component& owner, Parts parts) {
  _owner = &owner;
  _parts = std::move(parts);
  // These resting places are the fixed base for each later movement.
  _recordOnPlayerStartPosition = _parts.recordOnPlayer->GetObject().GetLocalPosition();
  _needleStartPosition = _parts.needle->GetLocalPosition();
}

void RecordTurntable::PutRecord(LevelMusicRecord& record, bool forceTurnOn) {
  // Frees the turntable first, so that a record already there is dropped and not left parked.
  DropRecord();
  SceneObject& turntable = _parts.recordOnPlayer->GetObject();
  _currentRecord = &record;
  _parts.recordOnPlayer->SetSprite(record.RecordOnPlayerSprite());
  _parts.recordOnPlayer->SetEnabled(true);

  auto& forwarder = turntable.AddComponent<GameInputEventTrigger>();
  forwarder.SetReceiver(&record.GetObject());
  forwarder.SetPreCall(PointerEventKind::BeginDrag, _owner, [this](Ref<SceneObject>, const PointerEvent& event) {
    TakeRecordOff(event);
    return true;
  });
  // The trigger lasts until the drag ends, because the drag still runs through it. The Ref is
  // tested since DropRecord may have destroyed it earlier.
  forwarder.SetPreCall(PointerEventKind::EndDrag, _owner,
                       [forwarder = Ref(&forwarder)](Ref<SceneObject>, const PointerEvent&) {
                         if (forwarder) forwarder->Destroy();
                         return true;
                       });
  // A tap on the lying record switches the music and returns false, unlike the two drag handlers.
  forwarder.SetPreCall(PointerEventKind::PointerClick, _owner, [this](Ref<SceneObject>, const PointerEvent&) {
    ToggleMusic();
    return false;
  });

  record.GetObject().SetPosition(kParkedPosition);
  if (forceTurnOn) SetState(true);
}

void RecordTurntable::DropRecord() {
  // The slot is emptied before the record is dropped, and an empty turntable does nothing.
  const Ref<LevelMusicRecord> record = std::exchange(_currentRecord, nullptr);
  if (!record) return;
  SceneObject& turntable = _parts.recordOnPlayer->GetObject();
  if (const auto forwarder = turntable.GetComponent<GameInputEventTrigger>()) forwarder->Destroy();
  record->GetObject().SetPosition(turntable.GetPosition());
  record->PerformBasicDrop();
  // Cleared so that SetState(true) for the next record counts as a change; otherwise it would
  // return early and the old clip would play on.
  _isOn = false;
}

void RecordTurntable::TakeRecordOff(const PointerEvent& event) {
  if (_isOn) {
    _isOn = false;
    SyncState();
  }
  const Ref<LevelMusicRecord> record = std::exchange(_currentRecord, nullptr);
  _parts.recordOnPlayer->SetEnabled(false);
  // Puts the record under the pointer, so it is carried on from there.
  if (record) record->GetObject().SetPosition(_parts.camera->ScreenToWorld(event.position));
}

void RecordTurntable::ToggleMusic() {
  if (!_currentRecord) return;
  _isOn = !_isOn;
  SyncState();
}

void RecordTurntable::SetState(bool isOn) {
  if (_isOn == isOn) return;
  _isOn = isOn;
  SyncState();
}

void RecordTurntable::SyncState() {
  if (_parts.particleSystem) _parts.particleSystem->SetEmissionEnabled(_isOn);
  // Old tweens go first, or two would pull the same object to different heights.
  _recordTween.Cancel();
  _needleTween.Cancel();
  SceneObject& record = _parts.recordOnPlayer->GetObject();
  SceneObject& needle = *_parts.needle;
  if (_isOn && _currentRecord) {
    _parts.soundPlayer->Play(_currentRecord->ClipName(), true, 1);
    // The target is counted from the stored start, not the present height, so repeated switching
    // cannot make it climb: from a start of 2 and a bob of 0.5 it is 2.5 each time.
    _recordTween = Tween::MoveLocalY(record, _recordOnPlayerStartPosition.y + kBobHeight, kRecordBobSeconds).PingPong();
    _needleTween = Tween::MoveLocalY(needle, _needleStartPosition.y + kBobHeight, kNeedleBobSeconds).PingPong();
    return;
  }
  _parts.soundPlayer->Stop();
  _recordTween = Tween::MoveLocalY(record, _recordOnPlayerStartPosition.y, kSettleSeconds);
  _needleTween = Tween::MoveLocalY(needle, _needleStartPosition.y, kSettleSeconds);
}

PersistentData RecordTurntable::GetPersistentData(PersistentData allData) const {
  // The record is saved by its scene GUID. No record, or one without a PDSceneObject, gives an
  // empty string, which loading takes as an empty turntable.
  const Ref<PDSceneObject> identity = _currentRecord ? _currentRecord->GetComponent<PDSceneObject>() : nullptr;
  return PDUtils::AddData(std::move(allData),
                          LevelMusicRecordPlayerPD{_isOn, identity ? identity->EnsureSceneGuid() : ""});
}

void RecordTurntable::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  const auto saved = PDUtils::TryGetData<LevelMusicRecordPlayerPD>(allData);
  if (!saved || saved->recordSceneGuid.empty()) return;
  const Ref<LevelMusicRecord> record = sceneObjects.FindComponent<LevelMusicRecord>(saved->recordSceneGuid);
  if (!record) return;
  // Put on without music, then given the saved state, so a record saved while stopped stays
  // silent.
  PutRecord(*record, false);
  SetState(saved->isOn);
}

}  // namespace game
