/*
 * Tints all its graphics together while pressed, and answers a click with an analytics event and
 * the rating flow. It removes itself when `RateUs` announces that the invitation is to go for
 * good.
 */
#include "framework/ui/home/rate_us_widget.h"

#include "cloud/analytics/event_data_factory.h"
#include "framework/utils/rating.h"
#include "framework/windows/rate_us.h"

namespace mivo {

REGISTER_COMPONENT(RateUsWidget, Selectable, _cat, _graphics);

void RateUsWidget::OnCreate() {
  Selectable::OnCreate();
  RateUs::HideRateUsForeverHandler.Add(this, [this] { GetObject().Destroy(); });
}

void RateUsWidget::ShowState(State state, bool atOnce) {
  Selectable::ShowState(state, atOnce);
  // Every state other than pressed gets the normal tint, so being highlighted or disabled does not
  // change these graphics.
  const Color tint = GetTint(state == State::Pressed ? State::Pressed : State::Normal);
  for (const Ref<Graphic>& graphic : _graphics) graphic->FadeTint(tint, GetFadeSeconds());
}

void RateUsWidget::OnPointerClick(const PointerEvent&) {
  RateUsEventDataFactory::Create(RateUsEventType::WidgetClick);
  Utils::RateApp(true);
}

}  // namespace mivo
