#pragma once

#include "game/game.h"

namespace game {

/// The rings around a speaker beat twice, rest for half a second, and beat again, for as long as the music plays.
namespace SpeakerRings {

void Pulse(const std::vector<Ref<SceneObject>>& rings);

}  // namespace SpeakerRings

}  // namespace game
