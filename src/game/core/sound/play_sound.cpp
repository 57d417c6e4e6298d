/*
 * Sends a clip to the given player, where distance can fade it, or else to the shared
 * SoundManager.
 */
#include "game/core/sound/play_sound.h"

#include "framework/sound/sound_manager.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

void PlaySoundThrough(Ref<GameSoundPlayer> player, std::string_view clipName, float volume) {
  // Checked first because GameSoundPlayer::Play logs an error for an empty name.
  if (clipName.empty()) return;
  if (player) {
    player->Play(clipName, false, volume);
  } else {
    SoundManager::instance->Play(clipName, volume);
  }
}

}  // namespace game
