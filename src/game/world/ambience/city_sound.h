#pragma once

#include "game/game.h"

namespace game {

/// The hum of the town, which plays on without a break from the home screen to the map.
namespace CitySound {
void PlayIfSilent();
void Stop();
}  // namespace CitySound

}  // namespace game
