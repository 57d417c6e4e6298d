/*
 * Takes the player to the scene in `_sceneType`. A tap and the device's back key both end in
 * `OnButtonClick`, which ends the button's hint, plays the click and starts the load. The screen
 * recorder's events shrink the button away at the countdown and pop it back when recording stops
 * or is cancelled.
 */
#include "game/core/flow/back_button.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "framework/windows/window_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/core/interaction/ui_reach.h"
#include "game/world/phone/screen_recording_manager.h"

namespace game {

REGISTER_COMPONENT(BackButton, GameUIElement, _sceneType, OnButtonClick);

namespace {
constexpr float kPopSeconds = 0.25f;
}

void BackButton::OnCreate() {
  WindowManager::OnBackButtonAction.Add(this, &BackButton::OnAndroidBack);
  ScreenRecordingManager::OnCountdownAction.Add(this, [this] { Animate(false); });
  ScreenRecordingManager::OnStopRecordingAction.Add(this, [this] { Animate(true); });
  ScreenRecordingManager::OnCancelRecordingAction.Add(this, [this] { Animate(true); });
}

void BackButton::OnStart() {
  // A button that starts during a recording came too late for the countdown's event, so it is
  // hidden without a tween.
  if (ScreenRecordingManager::IsRecordingStatic) Animate(false, true);
}

void BackButton::OnButtonClick() {
  FTUEUIButton::SetPressedIfExists(GetObject());
  SoundManager::instance->Play("Button Click 1");
  GameSceneManager::LoadScene(_sceneType);
}

void BackButton::Animate(bool value, bool isImmediate) {
  Tween::CancelAll(this);
  Tween::Scale(this, value ? 1 : 0, isImmediate ? 0 : kPopSeconds).With(value ? Ease::OutBack : Ease::InBack);
}

bool BackButton::OnAndroidBack() {
  // During a load, or with something over the button, the key presses nothing, yet the result is
  // still true.
  if (!GameSceneManager::IsLeavingScene() && IsObjectRaycastNotBlocked(GetObject())) OnButtonClick();
  return true;
}

}  // namespace game
