/*
 * Hides a button on creation, then moves it from an offset to its final place. The slide starts
 * from `OnStart`, or from the `ScreenAdapter` on the same object when there is one, because the
 * final place must be settled before it is read.
 */
#include "framework/ui/home/sliding_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "framework/ui/layout/screen_adapter.h"

namespace mivo {

namespace {
constexpr float kDelaySeconds = 0.5f;
constexpr float kSlideSeconds = 0.25f;
}  // namespace

REGISTER_COMPONENT(SlidingButton, ButtonBase, _animateInOffset);

void SlidingButton::OnCreate() {
  ButtonBase::OnCreate();
  GetObject().GetOrAddComponent<CanvasGroup>().SetAlpha(0);
  // Where an adapter decides its place, that comes first.
  if (const auto adapter = GetComponent<ScreenAdapter>()) {
    // Subscribed on creation because the adapter fires this from its own start, which may come
    // before this component's.
    adapter->OnApplyCompleted.Add(this, [this] { StartRoutine(SlideIn()); });
  }
}

void SlidingButton::OnStart() {
  if (!HasComponent<ScreenAdapter>()) StartRoutine(SlideIn());
}

Routine SlidingButton::SlideIn() {
  // Read before the shift, as it is the slide's target. With a place of (100, 50) and an offset of
  // (0, -200), the button waits at (100, -150) and ends at (100, 50).
  const Vector2 place = GetObject().GetLocalPosition();
  GetObject().SetLocalPosition(place + _animateInOffset);
  co_await PrepareSlide();
  Tween::MoveLocal(this, place, kSlideSeconds).Delay(kDelaySeconds);
  // The tween is not awaited. The button becomes visible one frame later, still at the offset,
  // rests there for the remainder of the 0.5 s delay, and then moves for 0.25 s.
  co_await NextFrame();
  GetComponent<CanvasGroup>()->SetAlpha(1);
}

}  // namespace mivo
