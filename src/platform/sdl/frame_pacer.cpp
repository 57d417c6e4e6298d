#include "platform/sdl/frame_pacer.h"

#include "engine/core/time.h"

namespace platform {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / engine::Time::kFramesPerSecond;

}  // namespace

FramePacer::TimePoint FramePacer::NextFrameTime(TimePoint now) {
  _due += kFrame;
  // A little lateness is made up for; after a stall the game must not race to catch up.
  if (now > _due + kFrame) _due = now;
  return _due;
}

}  // namespace platform
