#pragma once

#include "engine/tween/tween.h"
#include "framework/mivo.h"

namespace mivo {

/// How a mover of the kit takes its time: from a speed, or a fixed time.
ENGINE_ENUM(AFCDurationType, MoveBySpeed = 0, MoveByTime = 1);

/// The tween's time for that type; none, with a log, for an unknown one.
std::optional<TweenTime> GetAFCTweenTime(AFCDurationType type, float time, float speed);

}  // namespace mivo
