/*
 * Works out what one motion contributes at a given moment. A time passes inward through the nested
 * windows, each turning it into the time of what plays inside it, and the source is then sampled
 * at the time that comes out. A time outside one of the windows ends the walk, and the caller gets
 * the rest value or null. Keys go through ToSourceTime, while ValueAt walks the windows itself for
 * a wave, because it has to gather their edge fades on the way.
 */
#include "engine/skeleton/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// How long a swing takes to grow at the start of its window and to die away at the end.
constexpr float kEdgeFadeSeconds = 0.12f;

float Sample(const Motion::ValueKeys& keys, float time) {
  // The first key later than the time, so of several keys at one time the last counts. Stepping
  // back from it needs a key at or before the time, which the first key at 0 provides.
  const auto next = std::ranges::upper_bound(keys, time, {}, &ValueKey::time);
  const ValueKey& last = *std::prev(next);
  if (next == keys.end() || !next->ease || next->value == last.value) return last.value;
  const float progress = (time - last.time) / (next->time - last.time);
  return last.value + (next->value - last.value) * Evaluate(*next->ease, progress);
}

float Sample(const Wave& wave, float time) {
  const float halfTurns = std::numbers::pi_v<float> * (wave.cycles * time + wave.phase);
  // Both shapes repeat once per cycle: a hop is the sine of a half turn made positive, a sine
  // needs the full turn, hence the doubling.
  return wave.amount * (wave.shape == Wave::Shape::Hop ? std::abs(std::sin(halfTurns)) : std::sin(2 * halfTurns));
}

}  // namespace

std::optional<float> TimeWindow::ToInner(float time) const {
  if (time < begin || time > end) return std::nullopt;
  // The end belongs to the last repeat, and a window without length never reaches the division.
  float progress = 1;
  if (time < end) {
    const float repeats = (time - begin) / (end - begin) * static_cast<float>(times);
    // With 3 times, 2.5 repeats give 0.5. The cap on the whole part keeps a rounded 3.0 at 1
    // instead of falling back to 0.
    progress = std::min(repeats - static_cast<float>(std::min(static_cast<int>(repeats), times - 1)), 1.0f);
  }
  return (isReversed ? 1 - progress : progress) * innerLength;
}

float TimeWindow::EdgeFade(float time) const {
  // A quarter at most, so short windows still reach full strength: one of 0.4 seconds ramps for
  // 0.1.
  const float ramp = std::min(kEdgeFadeSeconds, (end - begin) / 4);
  if (ramp <= 0) return 1;
  const float x = std::clamp(std::min(time - begin, end - time) / ramp, 0.0f, 1.0f);
  return x * x * (3 - 2 * x);
}

float TimeWindow::ToOuter(float innerTime, int repeat) const {
  const float progress = innerLength > 0 ? innerTime / innerLength : 0;
  // Undoes ToInner: in a window from 1 to 3 with 2 times and length 1, inner time 0.5 of repeat 1
  // gives 1.5 repeats, thus 2.5.
  const float repeats = static_cast<float>(repeat) + (isReversed ? 1 - progress : progress);
  return std::lerp(begin, end, repeats / static_cast<float>(times));
}

float Motion::ValueAt(float time, float restValue) const {
  if (const auto* wave = std::get_if<Wave>(&source)) {
    float fade = 1;
    for (const TimeWindow& window : windows) {
      // Taken before the time is converted, as the fade is measured in this window's outer time.
      if (window.fadesAtEdges) fade *= window.EdgeFade(time);
      const std::optional<float> inner = window.ToInner(time);
      if (!inner) return restValue;
      time = *inner;
    }
    return restValue + fade * Sample(*wave, time);
  }
  const std::optional<float> sourceTime = ToSourceTime(time);
  return sourceTime ? Sample(std::get<ValueKeys>(source), *sourceTime) : restValue;
}

const std::string* Motion::ShownAt(float time) const {
  const std::optional<float> sourceTime = ToSourceTime(time);
  if (!sourceTime) return nullptr;
  const ShowKey& key =
      *std::prev(std::ranges::upper_bound(std::get<ShowKeys>(source), *sourceTime, {}, &ShowKey::time));
  return key.name ? &*key.name : nullptr;
}

void Motion::Negate() {
  if (auto* wave = std::get_if<Wave>(&source)) {
    wave->amount = -wave->amount;
    return;
  }
  for (ValueKey& key : std::get<ValueKeys>(source)) key.value = -key.value;
}

std::optional<float> Motion::ToSourceTime(float time) const {
  for (const TimeWindow& window : windows) {
    const std::optional<float> inner = window.ToInner(time);
    if (!inner) return std::nullopt;
    time = *inner;
  }
  return time;
}

}  // namespace engine
