/*
 * Turns a mover's settings into a tween time, using either the speed or the time and ignoring the
 * other.
 */
#include "features/kit/motion/afc_duration_type.h"

#include "framework/utils/logging.h"

namespace mivo {

std::optional<TweenTime> GetAFCTweenTime(AFCDurationType type, float time, float speed) {
  switch (type) {
    case AFCDurationType::MoveBySpeed: return TweenTime(Speed(speed));
    case AFCDurationType::MoveByTime: return TweenTime(time);
  }
  Utils::LogNoCaseFound("durationType", type);
  return std::nullopt;
}

}  // namespace mivo
