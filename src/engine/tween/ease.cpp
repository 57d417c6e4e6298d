/*
 * Maps progress from 0 to 1 onto eased progress. Evaluate settles both ends itself and passes the
 * rest to Inside, which picks a curve. Out and InOut derive their variants from the ease-in, while
 * Punch and Shake use Swing and come back to 0.
 */
#include "engine/tween/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

// Each family is written once, as its ease-in.
using Family = float (*)(float);

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
// Since 2^10 - 1 = 1023, this runs from exactly 0 to 1.
float Expo(float t) { return (std::exp2(10 * t) - 1) / 1023; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  // Dips below 0 until t is about 0.63, and is lowest, near -0.1, at about 0.42.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  // The cosine is 1 at the end, so the curve arrives at its full height.
  return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

float Bounce(float t) {
  // Arcs of one gravity, each half as long as the next, and the last one ending at its top.
  constexpr float kLength = 2.75f;
  // The arcs are 0.25, 0.5, 1 and 2 wide, and half of the last makes 2.75 in all. At t = 0.5 the
  // time is 1.375, in the arc that starts at 0.75: 0.25 - 0.125^2 = 0.234.
  const float time = t * kLength;
  float start = 0;
  float halfWidth = 0.125f;
  while (time > start + 2 * halfWidth) {
    start += 2 * halfWidth;
    halfWidth *= 2;
  }
  return Quad(halfWidth) - Quad(time - start - halfWidth);
}

float Out(Family in, float t) { return 1 - in(1 - t); }
// The second half mirrors the first: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Family in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A swing, over `halfWaves` half waves, that reaches the target on the first and dies away.
float Swing(float t, float halfWaves, Family decay) {
  // With 5 half waves the first peak is at 0.1. At 0.3 the sine is -1, and Quad leaves (0.7 /
  // 0.9)^2 of it, about -0.6.
  const float firstPeak = 0.5f / halfWaves;
  const float strength = t <= firstPeak ? 1 : decay((1 - t) / (1 - firstPeak));
  return std::sin(t * halfWaves * kPi) * strength;
}

float Unchanged(float t) { return t; }

float Inside(Ease ease, float t) {
  switch (ease) {
    case Ease::None:
    case Ease::Linear: return t;
    case Ease::Punch: return Swing(t, 5, Quad);
    case Ease::Shake: return Swing(t, 4, Unchanged);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InQuart: return Quart(t);
    case Ease::OutQuart: return Out(Quart, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InQuint: return Quint(t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::InOutQuint: return InOut(Quint, t);
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InExpo: return Expo(t);
    case Ease::OutExpo: return Out(Expo, t);
    case Ease::InOutExpo: return InOut(Expo, t);
    case Ease::InCirc: return Circ(t);
    case Ease::OutCirc: return Out(Circ, t);
    case Ease::InOutCirc: return InOut(Circ, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    case Ease::InElastic: return Elastic(t);
    case Ease::OutElastic: return Out(Elastic, t);
    case Ease::InOutElastic: return InOut(Elastic, t);
    case Ease::InBounce: return Bounce(t);
    case Ease::OutBounce: return Out(Bounce, t);
    case Ease::InOutBounce: return InOut(Bounce, t);
  }
  // Reached only by a value that no case names, which then moves linearly.
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Handling the ends here also keeps t within the range where Circ's square root is real.
  if (t <= 0) return 0;
  if (t >= 1) return ease == Ease::Punch || ease == Ease::Shake ? 0 : 1;
  return Inside(ease, t);
}

}  // namespace engine
