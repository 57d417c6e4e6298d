/*
 * Plays a configured sound by name through the sound manager; the subclasses add no behaviour and
 * differ only in type, which tells the occasions apart.
 */
#include "game/level/items/handlers/level_sound_item_handlers.h"

#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(LevelSoundItemHandlerBase, Component, _soundName);
REGISTER_COMPONENT(LevelPointerDownSoundItemHandler, LevelSoundItemHandlerBase);
REGISTER_COMPONENT(LevelClickSoundItemHandler, LevelSoundItemHandlerBase);
REGISTER_COMPONENT(LevelPickUpSoundItemHandler, LevelSoundItemHandlerBase);

void LevelSoundItemHandlerBase::PlaySound() {
  if (!_soundName.empty()) SoundManager::instance->Play(_soundName);
}

}  // namespace game
