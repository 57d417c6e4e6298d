/*
 * Turns the frame loop's real seconds into game time, and offers a calendar that can run on either
 * the system's clock or that game time. BeginFrame must run once per frame, as it alone moves the
 * counters that the getters read. Every calendar query starts from Clock::GetUnixMilliseconds,
 * which reads the system until Clock::Set stores a moment and from then on adds the unscaled frame
 * time to it.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/core/per_run.h"

namespace engine {

namespace {

namespace chrono = std::chrono;

constexpr int64_t kTicksPerMillisecond = Clock::kTicksPerSecond / 1000;
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;

struct Frames {
  int number = 0;
  float scale = 1;
  double delta = Time::kFrameSeconds;
  double realDelta = Time::kFrameSeconds;
  double time = 0;
  double realTime = 0;
};

struct SetClock {
  // The moment that was set, less the real time already run. Set at 5 s to 100000 ms, this holds
  // 95000, and at 7 s the clock reads 102000.
  int64_t millisecondsAtLaunch;
  int utcOffsetSeconds;
};

PerRun<Frames> frames;
PerRun<std::optional<SetClock>> setClock;

// Uses the unscaled time, so slow motion or a scale of 0 does not hold up the calendar.
int64_t GetMillisecondsSinceLaunch() { return std::llround(frames.realTime * 1000); }
// Shifted by the offset so that splitting it as if it were UTC yields local fields. It is no real
// Unix time.
int64_t GetLocalMilliseconds() { return Clock::GetUnixMilliseconds() + Clock::GetUtcOffsetSeconds() * int64_t{1000}; }

}  // namespace

float Time::GetDelta() { return static_cast<float>(frames.delta); }
float Time::GetRealDelta() { return static_cast<float>(frames.realDelta); }
double Time::GetTime() { return frames.time; }
double Time::GetRealTime() { return frames.realTime; }
int Time::GetFrame() { return frames.number; }
float Time::GetScale() { return frames.scale; }
// A negative scale becomes 0, and so does NaN, because std::max keeps its first argument when the
// comparison fails. The current delta stays as it is until the next BeginFrame.
void Time::SetScale(float scale) { frames.scale = std::max(0.0f, scale); }

void Time::BeginFrame(double realSeconds) {
  ++frames.number;
  frames.realDelta = realSeconds;
  frames.delta = realSeconds * frames.scale;
  frames.realTime += frames.realDelta;
  frames.time += frames.delta;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(milliseconds)};
  // Rounds down rather than toward zero, so the time of day is not negative before 1970: -1 ms is
  // 23:59:59.999 on 31 December 1969.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

int64_t DateTime::ToUnixMilliseconds() const {
  // A day past the end of a valid month runs on into the next one, so 30 February 2023 counts as 2
  // March. Hours, minutes and seconds carry over in the same way.
  const chrono::sys_days midnight = chrono::year(year) / month / day;
  const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  return (midnight.time_since_epoch() + time + chrono::milliseconds(millisecond)).count();
}

int64_t Clock::GetUnixMilliseconds() {
  if (setClock) return setClock->millisecondsAtLaunch + GetMillisecondsSinceLaunch();
  return chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

int64_t Clock::GetUtcTicks() { return kTicksAt1970 + GetUnixMilliseconds() * kTicksPerMillisecond; }
int64_t Clock::GetLocalTicks() { return kTicksAt1970 + GetLocalMilliseconds() * kTicksPerMillisecond; }
DateTime Clock::GetUtc() { return DateTime::FromUnixMilliseconds(GetUnixMilliseconds()); }
DateTime Clock::GetLocal() { return DateTime::FromUnixMilliseconds(GetLocalMilliseconds()); }

int Clock::GetUtcOffsetSeconds() {
  if (setClock) return setClock->utcOffsetSeconds;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The offset is the one in force now, daylight saving included. It is 0 when the conversion
  // fails.
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::Set(DateTime utc, int utcOffsetSeconds) {
  *setClock = SetClock{utc.ToUnixMilliseconds() - GetMillisecondsSinceLaunch(), utcOffsetSeconds};
}

}  // namespace engine
