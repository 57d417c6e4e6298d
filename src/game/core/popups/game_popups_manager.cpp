/*
 * Shows a popup made from a template, fades in a blocker against other clicks, and runs the
 * caller's action when the answer is yes. The answer comes through the static event of GamePopup,
 * and one pending action is held at a time.
 */
#include "game/core/popups/game_popups_manager.h"

#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/stored_data.h"
#include "game/core/popups/game_popup.h"

namespace game {

REGISTER_COMPONENT(GamePopupsManager, Component, _gamePopupPrefab, _clickBlocker);

namespace {
constexpr float kBlockerAlpha = 0.7f;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void GamePopupsManager::OnCreate() {
  Instance = this;
  GamePopup::OnButtonPressAction.Add(this, &GamePopupsManager::OnButtonPress);
}

void GamePopupsManager::PresentPopup(GamePopupType popupType, Callback<> onConfirmAction) {
  _currentOnConfirmAction = std::move(onConfirmAction);
  Instantiate(*_gamePopupPrefab, {.parent = GetObject()})
      .Init(Utils::LoadFromResources<Sprite>("GamePopups/" + ToString(popupType)));
  ClickBlockerSetActive(true);
}

void GamePopupsManager::OnButtonPress(bool isConfirmed) {
  // Taken out of the field first, so an action that presents another popup does not lose the new
  // callback.
  const Callback<> onConfirm = std::exchange(_currentOnConfirmAction, nullptr);
  // Comes before the action, so that a popup presented by it switches the blocker on last.
  ClickBlockerSetActive(false);
  if (isConfirmed) onConfirm();
  SoundManager::instance->Play("Button Click 1");
}

void GamePopupsManager::ClickBlockerSetActive(bool value) {
  // Clicks are blocked from the start of the fade in, and stay blocked until a fade out has ended.
  if (value) _clickBlocker->SetRaycastTarget(true);
  Tween::CancelAll(_clickBlocker);
  Tween::Fade(_clickBlocker, value ? kBlockerAlpha : 0, kFadeSeconds).OnComplete(this, [this, value] {
    _clickBlocker->SetRaycastTarget(value);
  });
}

}  // namespace game
