/*
 * Slides a popup in, reports the answer through a static event, then slides the popup out and
 * destroys it. Animate drives both moves and locks the buttons until a move has ended.
 */
#include "game/core/popups/game_popup.h"

#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "framework/windows/window_manager.h"

namespace game {

REGISTER_COMPONENT(GamePopup, Component, _image, OnButtonPress);

namespace {
constexpr float kHiddenY = 1000;
constexpr float kSlideSeconds = 0.5f;
}  // namespace

void GamePopup::OnCreate() { WindowManager::OnBackButtonAction.Add(this, &GamePopup::OnAndroidBack); }

void GamePopup::Init(Shared<Sprite> picture) {
  _image->SetSprite(std::move(picture));
  Animate(true);
}

void GamePopup::OnButtonPress(bool value) {
  if (!_isInteractable) return;
  // Locks the popup before the event goes out, so a handler that presses again gives no second
  // answer.
  Animate(false);
  OnButtonPressAction(value);
}

bool GamePopup::OnAndroidBack() {
  OnButtonPress(false);
  return true;
}

void GamePopup::Animate(bool value) {
  _isInteractable = false;
  // Drops a move still under way, whose end would otherwise set the lock as well.
  Tween::CancelAll(this);
  Tween::MoveLocalY(this, value ? 0 : kHiddenY, kSlideSeconds)
      .With(value ? Ease::OutBack : Ease::InBack)
      .OnComplete(this, [this, value] {
        _isInteractable = value;
        if (!value) GetObject().Destroy();
      });
}

}  // namespace game
