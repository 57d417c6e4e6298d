#pragma once

#include "engine/core/enum.h"

namespace engine {

/// How a tween's progress follows its time. `None` moves as `Linear` does. `Punch` and `Shake` swing out to the target
/// and end where they began. Data may hold the numbers, so they stay as they are.
// clang-format off
ENGINE_ENUM(Ease, None,
            InQuad, OutQuad, InOutQuad,
            InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart,
            InQuint, OutQuint, InOutQuint,
            InSine, OutSine, InOutSine,
            InExpo, OutExpo, InOutExpo,
            Punch, Shake,
            Linear = 21,
            InCirc, OutCirc, InOutCirc,
            InBack, OutBack, InOutBack,
            InElastic, OutElastic, InOutElastic,
            InBounce, OutBounce, InOutBounce);
// clang-format on

/// The progress at a time from 0 to 1. It is exact at both ends and may overshoot between them.
float Evaluate(Ease ease, float t);

}  // namespace engine
