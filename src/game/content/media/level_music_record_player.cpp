/*
 * Gives the fixed record player and the portable gramophone the same working: each hands its parts
 * to a RecordTurntable on creation, then passes it taps, saving and loading. Init has to come
 * before a record is put on, because the turntable works through those parts. The gramophone lets
 * its item base handle each call first.
 */
#include "game/content/media/level_music_record_player.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/media/level_music_record.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelMusicRecordPlayer, LevelSimpleStationaryConsumerBase, _soundPlayer, _needle, _recordOnPlayer,
                   _particleSystem, _camera);
REGISTER_COMPONENT(LevelGramophone, LevelSimpleConsumerItemBase, _soundPlayer, _needle, _recordOnPlayer,
                   _particleSystem);

void LevelMusicRecordPlayer::OnCreate() {
  LevelSimpleStationaryConsumerBase::OnCreate();
  // A camera set on the fixture wins over the main camera; the turntable uses it to turn a pointer
  // position into a world position.
  _turntable.Init(*this, {_recordOnPlayer, _needle, _particleSystem, _soundPlayer,
                          _camera ? _camera : CameraGetter::GetMainCamera()});
}

void LevelMusicRecordPlayer::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) _turntable.ToggleMusic();
}

void LevelGramophone::OnCreate() {
  LevelSimpleConsumerItemBase::OnCreate();
  // A tap switches the music here, so the item's jump on click is turned off.
  SetShouldJumpOnClick(false);
  _turntable.Init(*this, {_recordOnPlayer, _needle, _particleSystem, _soundPlayer, CameraGetter::GetMainCamera()});
}

void LevelGramophone::OnPointerClickInternal(const PointerEvent& event) {
  LevelSimpleConsumerItemBase::OnPointerClickInternal(event);
  _turntable.ToggleMusic();
}

void LevelGramophone::OnBeforeDestroyWhileInGameplay() {
  LevelSimpleConsumerItemBase::OnBeforeDestroyWhileInGameplay();
  // The record waits out of sight while it lies on the gramophone: left there, it would be lost for good.
  _turntable.DropRecord();
}

PersistentData LevelGramophone::GetPersistentData() {
  // The turntable adds its record to the item's data, so both travel in one set.
  return _turntable.GetPersistentData(LevelSimpleConsumerItemBase::GetPersistentData());
}

void LevelGramophone::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelSimpleConsumerItemBase::SetPersistentData(allData, sceneObjects);
  _turntable.SetPersistentData(allData, sceneObjects);
}

}  // namespace game
