/*
 * Runs the opening and closing of the maker's menu as chains of timed tweens, together with the
 * button that opens it and the tabs at its edge. The parts talk through static events: an edit
 * click opens the panel and sends the button away, and a click on the V tab closes the panel and
 * brings the button back. The panel has two states, open or closed and slid aside or not. The
 * first changes its own size and opacity, while the second moves its parent.
 */
#include "game/maker/menu/level_maker_menu_animator.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/screen_type.h"
#include "game/maker/menu/level_maker_menu_scroll_item.h"

namespace game {

REGISTER_COMPONENT(LevelMakerMenuEditButton, ButtonBase, _roller);
REGISTER_COMPONENT(LevelMakerMenuTab, ButtonBase, _menuTabType, _image, _connector);
REGISTER_COMPONENT(LevelMakerMenuAnimator, Component, _vTab, _collapseTab, _canvasGroup);

namespace {

float Wide(float wide, float normal) { return Utils::IsWideScreen() ? wide : normal; }

}  // namespace

void LevelMakerMenuEditButton::OnCreate() {
  ButtonBase::OnCreate();
  // Kept because hiding moves the roller to y 0; showing puts it back from here.
  if (_roller) _rollerInitialLocalPosition = _roller->GetLocalPosition();
  LevelMakerMenuTab::OnTabClickAction.Add(this, [this](MenuTabType tab) {
    if (tab == MenuTabType::V) Animate(true);
  });
}

void LevelMakerMenuEditButton::OnClick() {
  if (!_isInteractable) return;
  SoundManager::instance->Play("Button Click 1");
  Animate(false);
}

// Hiding takes 1.35 seconds with a roller: 0.15 to roll, 0.2 to swell and turn to 100, and 1 to
// shrink to nothing while turning 200 more. Without a roller the first part is skipped. Showing
// takes 0.75 seconds, and clicks count again only at its end.
void LevelMakerMenuEditButton::Animate(bool show) {
  Tween::CancelAll(this);
  if (_roller) Tween::CancelAll(_roller);
  if (show) {
    if (_roller) _roller->SetLocalPosition(_rollerInitialLocalPosition);
    Tween::Scale(this, 1, 0.75f).With(Ease::OutExpo).OnComplete(this, [this] { _isInteractable = true; });
    Tween::Rotate(this, 0, 0.75f).With(Ease::OutExpo);
    return;
  }
  // Cleared before the event and the tweens, so a second click while the button rolls away does
  // nothing.
  _isInteractable = false;
  OnEditButtonClickAction();
  const float rollSeconds = _roller ? 0.15f : 0;
  if (_roller) Tween::MoveLocalY(_roller, 0, rollSeconds);
  Tween::Scale(this, 1.15f, 0.2f).Delay(rollSeconds);
  Tween::Rotate(this, 100, 0.2f).Delay(rollSeconds).OnComplete(this, [this] {
    Tween::Scale(this, 0, 1).With(Ease::OutExpo);
    Tween::RotateBy(this, 200, 1).With(Ease::OutExpo);
  });
}

void LevelMakerMenuTab::OnStart() {
  // The resting place while hidden. Animate(true) subtracts 165 from it, which gives -650 on a
  // wide screen and -480 otherwise.
  _initialLocalXPosition = Wide(-485, -315);
  if (_connector) _connector->GetComponent<RectTransform>()->SetAnchoredX(_initialLocalXPosition);
}

void LevelMakerMenuTab::OnClick() {
  if (!_isInteractable) return;
  SoundManager::instance->Play(_menuTabType == MenuTabType::V ? "Button Click 1" : "Button Click 3");
  OnTabClickAction(_menuTabType);
}

float LevelMakerMenuTab::Animate(bool show) {
  constexpr float kShowSeconds = 0.5f;
  constexpr float kHideSeconds = 0.25f;
  constexpr float kSlide = 165;
  // Without a connector nothing moves, the caller has nothing to wait for, and the tab stays deaf
  // to clicks.
  if (!_connector) return 0;
  const Ref<RectTransform> connector = _connector->GetComponent<RectTransform>();
  Tween::CancelAll(_connector);
  const float y = connector->GetAnchoredPosition().y;
  if (show) {
    _connector->SetEnabled(true);
    if (_image) _image->SetEnabled(true);
    Tween::MoveAnchored(connector, {_initialLocalXPosition - kSlide, y}, kShowSeconds)
        .With(Ease::OutExpo)
        .OnComplete(this, [this] { _isInteractable = true; });
    return kShowSeconds;
  }
  // Clicks stop at once, but the images stay enabled until the slide back is complete, or the tab
  // would vanish before it moved.
  _isInteractable = false;
  Tween::MoveAnchored(connector, {_initialLocalXPosition, y}, kHideSeconds).With(Ease::InExpo).OnComplete(this, [this] {
    _connector->SetEnabled(false);
    if (_image) _image->SetEnabled(false);
  });
  return kHideSeconds;
}

void LevelMakerMenuAnimator::OnCreate() {
  LevelMakerMenuEditButton::OnEditButtonClickAction.Add(this, [this] { Animate(true); });
  LevelMakerMenuTab::OnTabClickAction.Add(this, &LevelMakerMenuAnimator::OnTabClick);
  LevelMakerMenuScrollItemBase::OnItemBeginDragOutOfMenuAction.Add(this,
                                                                   &LevelMakerMenuAnimator::OnItemBeginDragOutOfMenu);
  LevelMakerMenuScrollItemBase::OnItemEndDragOutOfMenuAction.Add(this, &LevelMakerMenuAnimator::OnItemEndDragOutOfMenu);
}

void LevelMakerMenuAnimator::OnStart() {
  _rectTransform = GetComponent<RectTransform>();
  if (const Ref<SceneObject> parent = GetObject().GetParent()) {
    _parentRectTransform = parent->GetComponent<RectTransform>();
    _initialParentLocalXPosition = parent->GetLocalPosition().x;
  }
}

void LevelMakerMenuAnimator::OnTabClick(MenuTabType tab) {
  if (tab == MenuTabType::Collapse) AnimateParent(!_isHidden);
  if (tab == MenuTabType::V) Animate(false);
  // _isHidden is read after the calls above, so the arrow shows the new state. Closing with the V
  // tab also clears it and turns the arrow back to 0.
  if (_collapseTab && _collapseTab->GetImage()) {
    const Ref<SceneObject> arrow = &_collapseTab->GetImage()->GetObject();
    Tween::CancelAll(arrow);
    Tween::Rotate(arrow, _isHidden ? 180 : 0, 0.5f).With(Ease::OutExpo);
  }
}

void LevelMakerMenuAnimator::Animate(bool active) {
  if (_isActive == active) return;
  // Listeners run before _isActive changes, so IsActive() still gives them the old state.
  OnMenuBeginAnimationAction(active);
  _isActive = active;
  // Drops what is left of an interrupted opening or closing, delayed steps included. It must come
  // before Open or Close, which queue new steps on the same target.
  Tween::CancelAll(this);
  active ? Open() : Close();
}

// Starts from the present width, so an interrupted animation turns round without a jump.
Tween LevelMakerMenuAnimator::TweenWidth(float to, float seconds) {
  return Tween::Value(this, _rectTransform->GetWidth(), to, seconds).OnUpdate(this, [this](float width) {
    _rectTransform->SetWidth(width);
  });
}

Tween LevelMakerMenuAnimator::TweenBottomOffset(float to, float seconds) {
  return Tween::Value(this, _rectTransform->GetOffsetMin().y, to, seconds).OnUpdate(this, [this](float bottom) {
    _rectTransform->SetOffsetMin({_rectTransform->GetOffsetMin().x, bottom});
  });
}

// Fade and width start together. At 0.1 seconds the bottom edge begins to move, and at 0.25 the
// tabs slide out and the menu is announced as active.
void LevelMakerMenuAnimator::Open() {
  SoundManager::instance->Play("Bar Opens");
  // Faded out, the closed panel lets presses through to the room.
  _canvasGroup->SetBlocksRaycasts(true);
  _canvasGroup->SetAlpha(0);
  Tween::Fade(_canvasGroup, 1, 0.05f).With(Ease::OutExpo);
  TweenWidth(Wide(641, 471), 0.1f);
  Tween::After(this, 0.1f, [this] {
    TweenBottomOffset(20, 0.15f).With(Ease::OutExpo).OnComplete(this, [this] {
      _vTab->Animate(true);
      if (_collapseTab) _collapseTab->Animate(true);
      OnMenuSetActiveAction(true);
    });
  });
}

// Listeners hear of the closing before anything moves. With hideSeconds at 0.25, the bottom edge
// moves from 0.25 seconds, the width from 0.35 and the fade from 0.40; at 0.45 the panel stops
// taking presses.
void LevelMakerMenuAnimator::Close() {
  OnMenuSetActiveAction(false);
  if (_isHidden) AnimateParent(false);
  _vTab->Animate(false);
  const float hideSeconds = _collapseTab ? _collapseTab->Animate(false) : 0.25f;
  Tween::After(this, hideSeconds, [this] {
    SoundManager::instance->Play("Bar Closes");
    TweenBottomOffset(825, 0.1f).With(Ease::OutExpo);
    Tween::After(this, 0.1f, [this] { TweenWidth(176, 0.1f); });
    Tween::After(this, 0.15f, [this] {
      Tween::Fade(_canvasGroup, 0, 0.05f).With(Ease::OutExpo).OnComplete(this, [this] {
        _canvasGroup->SetBlocksRaycasts(false);
      });
    });
  });
}

void LevelMakerMenuAnimator::AnimateParent(bool hide) {
  if (_isHidden == hide) return;
  _isHidden = hide;
  const Ref<SceneObject> parent = GetObject().GetParent();
  if (!parent) return;
  Tween::CancelAll(parent);
  // Measured from the stored start, so repeated slides do not add up: from 0 a wide screen goes to
  // 650 and back to 0.
  const float x = hide ? _initialParentLocalXPosition + Wide(650, 475) : _initialParentLocalXPosition;
  Tween::MoveLocalX(parent, x, 0.5f).With(Ease::OutExpo);
}

}  // namespace game
