#pragma once

#include "game/game.h"

namespace game {

class GameSoundPlayer;

/// Plays a clip once: from the player's place if there is a player, else everywhere. An empty name plays nothing.
void PlaySoundThrough(Ref<GameSoundPlayer> player, std::string_view clipName, float volume = 1);

}  // namespace game
