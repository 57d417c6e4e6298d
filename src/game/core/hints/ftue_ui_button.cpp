/*
 * Counts the time a button has been on screen, carries it over between visits in the stored
 * settings, and at `_ftueTime` starts a wiggle, a spotlight or both. `OnStart` reads the time,
 * `OnFrame` adds to it and `OnTeardown` writes it back. `SetPressed` stores a flag that ends the
 * hint for this visit and later ones. Both settings are keyed by `ftueGuid`, so buttons with the
 * same one share their progress.
 */
#include "game/core/hints/ftue_ui_button.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_raycaster.h"
#include "game/core/hints/ftue_spotlight.h"

namespace game {

REGISTER_COMPONENT(FTUEUIButton, Component, ftueGuid, _ftueTime, _useWiggle, _useSpotlight, _minSpotlightRadius,
                   SetPressed);

namespace {

constexpr float kWiggleDegrees = 15;
constexpr float kSwingSeconds = 0.3f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSpotlightOutSeconds = 0.1f;
constexpr std::string_view kSpotlightTemplate = "FTUE/FTUESpotlight";

std::string PressKeyOf(std::string_view guid) { return fmt::format("FTUEUIButtonPress_{}", guid); }

}  // namespace

bool FTUEUIButton::WasPressed(std::string_view guid) { return StoredSettings::GetInt(PressKeyOf(guid)) != 0; }

void FTUEUIButton::SetPressedIfExists(const SceneObject& button) {
  if (const Ref<FTUEUIButton> hint = button.GetComponent<FTUEUIButton>()) hint->SetPressed();
}

std::string FTUEUIButton::GetIsPressedKey() const { return PressKeyOf(ftueGuid); }

void FTUEUIButton::OnStart() {
  _rootRaycaster = GetObject().GetRoot().GetComponent<UiRaycaster>();
  if (!_rootRaycaster) return Log::Error("Root is not a Canvas!");
  // Leaves before `_timer` is read, so `OnFrame` and `OnTeardown` find it empty and neither count
  // nor store.
  if (IsPressed()) return Destroy();
  _timer = StoredSettings::GetFloat(GetTimerKey());
  StartTimer();
  // Made now, behind the loading screen, its hand is not decoded in the frame that it comes on show.
  if (_useSpotlight) {
    _stowedSpotlight =
        Instantiate(*Templates::Load<FTUESpotlight>(kSpotlightTemplate), {.parent = GetObject().GetRoot()});
    _stowedSpotlight->Stow();
  }
}

void FTUEUIButton::OnFrame() {
  // The frame after a start is not counted, so its delta, which may cover time before the start,
  // adds nothing.
  if (!_timer || !_isTimerRunning || std::exchange(_isFirstTimerFrame, false)) return;
  *_timer += Time::GetDelta();
  if (*_timer < _ftueTime) return;
  StopTimer();
  OnTimeReached();
}

void FTUEUIButton::OnTeardown() {
  // Time at or past `_ftueTime` is stored too, so an unpressed button gets its hint again almost
  // at once on the next visit.
  if (_timer && !IsPressed()) StoredSettings::SetFloat(GetTimerKey(), *_timer);
  // The spotlights hang under the root, not under the button, so they would outlive it if not
  // destroyed here.
  DropStowedSpotlight();
  // A button that goes while it is the only touchable one must not leave the screen locked.
  if (_currentSpotlight && _rootRaycaster) {
    _currentSpotlight->GetObject().Destroy();
    _rootRaycaster->SetEnabled(true);
  }
}

void FTUEUIButton::ResetTimer() {
  StoredSettings::SetFloat(GetTimerKey(), 0);
  // The running count goes back to zero too, or `OnTeardown` would store the old time again.
  if (_timer) _timer = 0;
}

void FTUEUIButton::StartTimer() {
  // Starting a timer that already runs changes nothing and skips no further frame.
  if (!std::exchange(_isTimerRunning, true)) _isFirstTimerFrame = true;
}

void FTUEUIButton::SetPressed() {
  StoredSettings::SetInt(GetIsPressedKey(), 1);
  StopTimer();
  if (_wiggle.Cancel()) Tween::RotateLocal(this, 0, kSettleSeconds);
  if (_currentSpotlight) HideSpotlight();
  DropStowedSpotlight();
}

void FTUEUIButton::OnTimeReached() {
  if (_useWiggle) StartWiggle();
  if (_useSpotlight && !_currentSpotlight) ShowSpotlight();
}

void FTUEUIButton::StartWiggle() {
  _wiggle.Cancel();
  // The first swing covers 15 degrees in 0.15 seconds, and the later ones cover 30 degrees from
  // side to side in 0.3, so the average pace stays the same.
  _wiggle = Tween::RotateLocal(this, kWiggleDegrees, kSwingSeconds / 2).OnComplete(this, [this] {
    _wiggle = Tween::RotateLocal(this, -kWiggleDegrees, kSwingSeconds).PingPong();
  });
}

void FTUEUIButton::ShowSpotlight() {
  SceneObject& button = GetObject();
  FTUESpotlight& spotlight =
      _stowedSpotlight ? *std::exchange(_stowedSpotlight, nullptr)
                       : Instantiate(*Templates::Load<FTUESpotlight>(kSpotlightTemplate), {.parent = button.GetRoot()});
  // With another spotlight on show, this one has destroyed itself, and returning here leaves the
  // root touchable.
  if (!spotlight.TryAnimateIn(button.GetPosition(), _minSpotlightRadius)) return;
  _currentSpotlight = spotlight;

  _rootRaycaster->SetEnabled(false);
  // With the root's raycaster off, the button needs its own canvas and raycaster to take the tap.
  // Only those added here go into `_borrowed`, so `HideSpotlight` leaves alone any that the button
  // already had.
  if (!HasComponent<Canvas>()) _borrowed.emplace_back(button.AddComponent<Canvas>());
  if (!HasComponent<UiRaycaster>()) _borrowed.emplace_back(button.AddComponent<UiRaycaster>());
}

void FTUEUIButton::HideSpotlight() {
  std::exchange(_currentSpotlight, nullptr)->AnimateOut(true, kSpotlightOutSeconds);
  _rootRaycaster->SetEnabled(true);
  for (const Ref<Component>& component : std::exchange(_borrowed, {})) component->Destroy();
}

void FTUEUIButton::DropStowedSpotlight() {
  if (_stowedSpotlight) std::exchange(_stowedSpotlight, nullptr)->GetObject().Destroy();
}

}  // namespace game
