/*
 * Connects a drop area to a RecordTurntable, which holds the record and does the playing. Creation
 * hands over the parts, after which a dropped record or loaded data can fill the turntable. A tap
 * switches the music, unless it ends a drag.
 */
#include "game/content/media/level_music_record_player_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/media/level_music_record.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelMusicRecordPlayerHandler, LevelConsumerAreaBase, _recordOnPlayer, _needle, _particleSystem,
                   _soundPlayer);

void LevelMusicRecordPlayerHandler::OnCreate() {
  LevelConsumerAreaBase::OnCreate();
  _turntable.Init(*this, {_recordOnPlayer, _needle, _particleSystem, _soundPlayer, CameraGetter::GetMainCamera()});
}

void LevelMusicRecordPlayerHandler::OnPointerClick(const PointerEvent& event) {
  if (!event.dragging) _turntable.ToggleMusic();
}

}  // namespace game
