/*
 * Fades the loading screen and keeps its clock hands turning. A fade in ends in the caller's
 * callback, a fade out in `Close`, which stops the clock and destroys the object.
 */
#include "game/core/flow/loading_screen_screen.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace game {

REGISTER_COMPONENT(LoadingScreenScreen, Component, _canvasGroup, _background, _clockHours, _clockMinutes, _clockNose);

namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kClockwiseTurn = -360;
constexpr float kHourTurnSeconds = 1;
constexpr float kMinuteTurnSeconds = 0.5f;

}  // namespace

void LoadingScreenScreen::Fade(bool value, Callback<> onComplete) {
  if (value) {
    _background->SetRaycastTarget(true);
    AnimateClock(true);
  }
  Tween::CancelAll(_canvasGroup);
  // Fading out, `onComplete` is dropped without being called.
  Tween::Fade(_canvasGroup, value ? 1 : 0, kFadeSeconds)
      .OnComplete(value ? std::move(onComplete) : Callback<>(this, &LoadingScreenScreen::Close));
}

void LoadingScreenScreen::AnimateClock(bool value) {
  // Cancelled even when starting, so that a second call does not stack another endless turn on a
  // hand. The minute hand then turns twice while the hour hand turns once.
  for (const Ref<SceneObject>& part : {_clockHours, _clockMinutes, _clockNose}) Tween::CancelAll(part);
  if (!value) return;
  Tween::RotateBy(_clockHours, kClockwiseTurn, kHourTurnSeconds).Loop();
  Tween::RotateBy(_clockMinutes, kClockwiseTurn, kMinuteTurnSeconds).Loop();
}

void LoadingScreenScreen::Close() {
  AnimateClock(false);
  GetObject().Destroy();
}

}  // namespace game
