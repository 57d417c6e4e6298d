/*
 * Plays the cat's animations on track 0 and fits the cat to the screen once at the start. Showing
 * plays the entrance, whose end starts the idle routine; hiding stops that routine and plays the
 * exit. They share one track, so a new animation there takes over from the last.
 */
#include "framework/windows/bottom_cat.h"

#include "framework/windows/screen_fit.h"

namespace mivo {

namespace {

constexpr float kSecondsBetweenMovements = 5;
constexpr ScreenFit kFits[] = {
    {ScreenType::LandscapeTablet, 0.516f, {-520, -179}},
    {ScreenType::Wide, 0.571f, {-657, -254}},
    {ScreenType::PortraitTablet, 0.82871f, {-72, -298}},
    {ScreenType::Tall, 1, {-106, -334}},
    {ScreenType::VeryTall, 1, {-106, -334}},
};

}  // namespace

REGISTER_COMPONENT(BottomCat, Component, _mood, _skeletonGraphic, _fitToScreen);

void BottomCat::OnStart() {
  if (_fitToScreen) FitToScreen();
}

void BottomCat::FitToScreen() { ApplyScreenFit(GetObject(), kFits); }

void BottomCat::Show() {
  const Shared<TrackEntry> entry = _skeletonGraphic->SetAnimation(0, AnimationName("Enter"));
  entry->SetMixDuration(0);
  entry->OnComplete.Add(this, [this] { RestartRoutine(_idleRoutine, Idle()); });
}

void BottomCat::Hide() {
  // Stopped first, or the routine's next round would replace the exit animation within five
  // seconds.
  _idleRoutine.Stop();
  _skeletonGraphic->SetAnimation(0, AnimationName("Exit"));
}

Routine BottomCat::Idle() {
  if (_mood == Type::Hurray) {
    _skeletonGraphic->SetAnimation(0, "Hurray");
    _skeletonGraphic->QueueAnimation(0, AnimationName("Idle"), true);
    co_return;
  }
  while (true) {
    _skeletonGraphic->SetAnimation(0, AnimationName("Idle"));
    _skeletonGraphic->QueueAnimation(0, AnimationName("Movement"));
    _skeletonGraphic->QueueAnimation(0, AnimationName("Idle"), true);
    // Counted from the start of the round, not from the end of the movement; the looping idle
    // fills what is left.
    co_await Seconds(kSecondsBetweenMovements);
  }
}

}  // namespace mivo
