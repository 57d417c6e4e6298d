#include "framework/utils/multi_touch_protection.h"

#include "framework/mivo.h"

namespace mivo::MultiTouchProtection {

namespace {

constexpr int kToggleInputsPerFrame = 3;

PerRun<int> lastFrameInput;
PerRun<int> lastFrameToggleInputCounter;

}  // namespace

bool TryReceiveInput() { return std::exchange(*lastFrameInput, Time::GetFrame()) != Time::GetFrame(); }

bool TryReceiveUIToggleInput() {
  lastFrameToggleInputCounter = TryReceiveInput() ? 0 : lastFrameToggleInputCounter + 1;
  return lastFrameToggleInputCounter < kToggleInputsPerFrame;
}

}  // namespace mivo::MultiTouchProtection
