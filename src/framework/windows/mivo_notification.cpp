/*
 * Grows the banner, keeps it for a while and shrinks it away again; a timer or the back key starts
 * the shrinking. The object is switched off only when the shrinking has ended.
 */
#include "framework/windows/mivo_notification.h"

#include "framework/utils/timers.h"

namespace mivo {

namespace {
constexpr float kScaleSeconds = 0.5f;
// Counted from the start of the growth, so about 2.5 seconds remain once it has grown.
constexpr float kShownSeconds = 3;
}  // namespace

REGISTER_COMPONENT(MivoNotification, Component, window, massage);

void MivoNotification::Show(std::string text) {
  GetObject().SetActive(true);
  massage->SetText(std::move(text));
  window->SetLocalScale(0);
  // A shrink left running would switch the banner off at its end.
  _scaling.Cancel();
  _scaling = Tween::Scale(window, startScale, kScaleSeconds).With(Ease::OutBack);
  _autoCloseRoutine.Stop();
  _autoCloseRoutine = Utils::SetTimer(*this, kShownSeconds, [this] { CloseWindow(); });
}

void MivoNotification::CloseWindow() {
  _autoCloseRoutine.Stop();
  _scaling.Cancel();
  _scaling = Tween::Scale(window, 0, kScaleSeconds).With(Ease::InBack);
  _scaling.OnComplete(this, [this] { GetObject().SetActive(false); });
}

}  // namespace mivo
