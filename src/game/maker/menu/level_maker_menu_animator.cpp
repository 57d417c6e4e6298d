#include "game/maker/menu/level_maker_menu_animator.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakerMenuEditButton, ButtonBase);
REGISTER_COMPONENT(LevelMakerMenuTab, ButtonBase, _menuTabType);
REGISTER_COMPONENT(LevelMakerMenuAnimator, Component, _vTab);

namespace {

/// The panel grows for this long before it is ready.
constexpr float kOpeningSeconds = 0.25f;
constexpr float kRollAwaySeconds = 0.2f;
constexpr float kComeBackSeconds = 0.75f;
constexpr float kRollAwayDegrees = 100;
constexpr float kTabShowSeconds = 0.5f;
constexpr float kTabHideSeconds = 0.25f;

}  // namespace

void LevelMakerMenuEditButton::OnCreate() {
  ButtonBase::OnCreate();
  LevelMakerMenuTab::OnTabClickAction.Add(this, [this](MenuTabType tab) {
    if (tab == MenuTabType::V) Animate(true);
  });
}

void LevelMakerMenuEditButton::OnClick() {
  if (!_isInteractable) return;
  SoundManager::instance->Play("Button Click 1");
  Animate(false);
}

void LevelMakerMenuEditButton::Animate(bool show) {
  Tween::CancelAll(this);
  if (!show) {
    _isInteractable = false;
    OnEditButtonClickAction();
    Tween::Scale(this, 0, kRollAwaySeconds).With(Ease::InBack);
    Tween::Rotate(this, kRollAwayDegrees, kRollAwaySeconds);
    return;
  }
  Tween::Scale(this, 1, kComeBackSeconds).With(Ease::OutExpo).OnComplete(this, [this] { _isInteractable = true; });
  Tween::Rotate(this, 0, kComeBackSeconds).With(Ease::OutExpo);
}

void LevelMakerMenuTab::OnClick() {
  if (!_isInteractable) return;
  SoundManager::instance->Play(_menuTabType == MenuTabType::V ? "Button Click 1" : "Button Click 3");
  OnTabClickAction(_menuTabType);
}

float LevelMakerMenuTab::Animate(bool show) {
  Tween::CancelAll(this);
  if (show) {
    GetObject().SetActive(true);
    Tween::Scale(this, 1, kTabShowSeconds).With(Ease::OutExpo).OnComplete(this, [this] { _isInteractable = true; });
    return kTabShowSeconds;
  }
  _isInteractable = false;
  Tween::Scale(this, 0, kTabHideSeconds).With(Ease::InExpo).OnComplete(this, [this] { GetObject().SetActive(false); });
  return kTabHideSeconds;
}

void LevelMakerMenuAnimator::OnCreate() {
  LevelMakerMenuEditButton::OnEditButtonClickAction.Add(this, [this] { Animate(true); });
  LevelMakerMenuTab::OnTabClickAction.Add(this, &LevelMakerMenuAnimator::OnTabClick);
}

void LevelMakerMenuAnimator::OnTabClick(MenuTabType tab) {
  if (tab == MenuTabType::V) Animate(false);
}

void LevelMakerMenuAnimator::Animate(bool active) {
  if (_isActive == active) return;
  OnMenuBeginAnimationAction(active);
  _isActive = active;
  Tween::CancelAll(this);
  if (active) {
    SoundManager::instance->Play("Bar Opens");
    Tween::After(this, kOpeningSeconds, [this] {
      _vTab->Animate(true);
      OnMenuSetActiveAction(true);
    });
    return;
  }
  OnMenuSetActiveAction(false);
  _vTab->Animate(false);
  SoundManager::instance->Play("Bar Closes");
}

}  // namespace game
