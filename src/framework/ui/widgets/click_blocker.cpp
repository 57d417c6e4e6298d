#include "framework/ui/widgets/click_blocker.h"

#include "framework/utils/timers.h"

namespace mivo {

namespace {
constexpr float kSpinDegreesPerSecond = -100;
}

REGISTER_COMPONENT(ClickBlocker, Component, _canvasGroup);
REGISTER_COMPONENT(ClickBlockerLoadingCircle, Component);

void ClickBlocker::Show(float visibleAfterDuration) {
  _timerRoutine.Stop();
  GetObject().SetActive(true);
  const bool waits = visibleAfterDuration > 0;
  _canvasGroup->SetAlpha(waits ? 0 : 1);
  if (waits) _timerRoutine = Utils::SetTimer(*this, visibleAfterDuration, [this] { _canvasGroup->SetAlpha(1); });
}

void ClickBlocker::Hide() {
  GetObject().SetActive(false);
  _canvasGroup->SetAlpha(1);
}

void ClickBlockerLoadingCircle::OnFrame() {
  GetObject().SetLocalRotation(GetObject().GetLocalRotation() + kSpinDegreesPerSecond * Time::GetDelta());
}

}  // namespace mivo
