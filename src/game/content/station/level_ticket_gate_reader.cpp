/*
 * Shows the gate open or closed by switching two opposite sets of objects and a sprite, while a
 * routine closes it after the set time.
 */
#include "game/content/station/level_ticket_gate_reader.h"

#include "engine/render/sprite_renderer.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"

namespace game {

REGISTER_COMPONENT(LevelTicketGateReader, LevelConsumerAreaBase, _spriteRenderer, _soundPlayer, _onSprite, _offSprite,
                   _openObjects, _closedObjects);

void LevelTicketGateReader::Open() {
  PlaySoundThrough(_soundPlayer, "Ticket_Gate_Open");
  ShowOpen(true);
  // The restart replaces the wait that is running: a second use 2 seconds after the first closes
  // the gate at 5 seconds, not at 3.
  RestartRoutine(_closing, WaitAndClose());
}

Routine LevelTicketGateReader::WaitAndClose() {
  co_await Seconds(OPEN_SECONDS);
  PlaySoundThrough(_soundPlayer, "Ticket_Gate_Close");
  ShowOpen(false);
}

void LevelTicketGateReader::ShowOpen(bool isOpen) {
  // Empty entries in either list are skipped.
  for (const Ref<SceneObject>& object : _openObjects) {
    if (object) object->SetActive(isOpen);
  }
  for (const Ref<SceneObject>& object : _closedObjects) {
    if (object) object->SetActive(!isOpen);
  }
  if (_spriteRenderer) _spriteRenderer->SetSprite(isOpen ? _onSprite : _offSprite);
}

}  // namespace game
