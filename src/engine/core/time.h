#pragma once

#include <cstdint>

namespace engine {

/// The game's time, in seconds since launch. It moves once a frame and stands still while the app is paused.
namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

/// The length of this frame, times the time scale.
float GetDelta();
float GetRealDelta();
double GetTime();
/// As `GetTime`, but not scaled.
double GetRealTime();
int GetFrame();

float GetScale();
void SetScale(float scale);

/// Called by the frame loop.
void BeginFrame(double realSeconds);

}  // namespace Time

/// A moment as a calendar and a wall clock show it. Months and days count from 1.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  int64_t ToUnixMilliseconds() const;
  bool operator==(const DateTime&) const = default;
};

/// The calendar. It is the system's until it is set; from then on it follows the frames.
namespace Clock {

inline constexpr int64_t kTicksPerSecond = 10'000'000;

/// Milliseconds since 1970, in UTC.
int64_t GetUnixMilliseconds();
/// Counts of 100 ns since the year 1.
int64_t GetUtcTicks();
int64_t GetLocalTicks();
DateTime GetUtc();
DateTime GetLocal();
int GetUtcOffsetSeconds();

void Set(DateTime utc, int utcOffsetSeconds = 0);

}  // namespace Clock

}  // namespace engine
