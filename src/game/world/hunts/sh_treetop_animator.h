#pragma once

#include "game/game.h"

namespace game {

class ScavengerHuntTypeHandler;

/// Pictures of a new game's items rise from the collection spot and fly off, each to its own side of the sky.
namespace SHTreetopAnimator {

inline constexpr float RISE_HEIGHT = 2;
inline constexpr float RISE_SECONDS = 1;
inline constexpr float FLIGHT_SECONDS = 1.1f;
inline constexpr float FLIGHT_Y = 8;
/// The pictures spread over this width as they go.
inline constexpr float FLIGHT_WIDTH = 40;
inline constexpr int PICTURE_ORDER = 50;

/// Where picture `index` of `count` ends, from its start.
float GetFlightOffsetX(int index, int count);
/// Run on the owner's object; `onFinish` comes when all have flown.
Routine PlayItemsFlyingAway(Shared<ScavengerHuntTypeHandler> handler, Ref<SceneObject> spot, Callback<> onFinish);

}  // namespace SHTreetopAnimator

}  // namespace game
