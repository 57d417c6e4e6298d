/*
 * Runs an endless shine-and-heartbeat animation on the rating button and opens the rating on a
 * click. The object destroys itself at creation if the button should not be visible, or later when
 * the rating window's hide handler fires.
 */
#include "features/hub/rate_us_button.h"

#include "cloud/analytics/event_data_factory.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/rating.h"
#include "framework/windows/rate_us.h"

namespace mivo {

namespace {

constexpr float FIRST_DELAY = 1;
constexpr float SHINE_FROM_X = -130;
constexpr float SHINE_TO_X = 130;
constexpr float SHINE_SECONDS = 2;
constexpr float AFTER_SHINE_SECONDS = 2;
constexpr float HEART_SCALE = 1.2f;
constexpr float HEART_HALF_BEAT_SECONDS = 0.5f;
constexpr float AFTER_BEAT_SECONDS = 1;

}  // namespace

REGISTER_COMPONENT(RateUsButton, Selectable, _shine, _heart, HideRateUsButton);

void RateUsButton::OnCreate() {
  Selectable::OnCreate();
  // After a poor rating it stays away in later runs too, as the home overlay's cat does.
  if (!Utils::ShouldRateUsButtonBeVisible()) return HideRateUsButton();
  RateUs::HideRateUsForeverHandler.Add(this, &RateUsButton::HideRateUsButton);
}

void RateUsButton::OnTeardown() {
  Selectable::OnTeardown();
  RateUs::HideRateUsForeverHandler.Remove(this);
}

void RateUsButton::OnActivate() {
  Selectable::OnActivate();
  StartRoutine(PlayAnimation());
}

void RateUsButton::HideRateUsButton() { GetObject().Destroy(); }

Routine RateUsButton::PlayAnimation() {
  // With both parts set, a round lasts 6 seconds: 2 of shine, 2 of rest, two half beats of 0.5 and
  // 1 more of rest. Without a heart it lasts 5.
  co_await Seconds(FIRST_DELAY);
  while (true) {
    if (_shine) {
      SceneObject& shine = _shine->GetObject();
      // Puts the shine back at the left, so that each sweep runs from -130 to 130; its height is
      // kept.
      shine.SetLocalPosition3D({SHINE_FROM_X, shine.GetLocalPosition().y, 0});
      Tween::MoveLocalX(_shine, SHINE_TO_X, SHINE_SECONDS);
    }
    // The tween runs alongside, so this wait covers the sweep too. It stands outside the check, so
    // the loop pauses even without a shine.
    co_await Seconds(SHINE_SECONDS + AFTER_SHINE_SECONDS);
    if (_heart) {
      Tween::Scale(_heart, HEART_SCALE, HEART_HALF_BEAT_SECONDS);
      co_await Seconds(HEART_HALF_BEAT_SECONDS);
      Tween::Scale(_heart, 1, HEART_HALF_BEAT_SECONDS);
      co_await Seconds(HEART_HALF_BEAT_SECONDS);
    }
    co_await Seconds(AFTER_BEAT_SECONDS);
  }
}

void RateUsButton::ShowState(State state, bool atOnce) {
  Selectable::ShowState(state, atOnce);
  // The heart knows two tints only: any state other than Pressed gets the normal one.
  if (_heart) _heart->FadeTint(GetTint(state == State::Pressed ? State::Pressed : State::Normal), GetFadeSeconds());
}

void RateUsButton::OnPointerClick(const PointerEvent&) {
  RateUsEventDataFactory::Create(RateUsEventType::WidgetClick);
  Utils::RateApp(true);
}

}  // namespace mivo
