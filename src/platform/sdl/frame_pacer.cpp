#include "platform/sdl/frame_pacer.h"

namespace engine {
namespace {

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / FramePacer::kFramesPerSecond;

}  // namespace

FramePacer::TimePoint FramePacer::NextFrameTime(TimePoint now) {
  _due += kFrame;
  // A little lateness is made up for; after a stall the game must not race to catch up.
  if (now > _due + kFrame) _due = now;
  return _due;
}

}  // namespace engine
