/*
 * Keeps a button and a sliding panel in step with the selected target. Static events select a
 * target, refresh its offered handler or drop it, and these lead to RefreshButton, Open, Reopen or
 * Close. Opening fetches the handler's entries, settles the page, fills the thumbs and then slides
 * the panel, whose width is measured from the active thumbs. Closing runs the other way: the
 * thumbs shrink first, and the panel follows after a delay. The tweens double as state, because
 * button clicks and swipes are refused while the wiggle or a page change runs.
 */
#include "game/animations/menu/level_contextual_animation_menu.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "game/animations/ca_target.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/world/phone/phone.h"

namespace game {
namespace {

using Menu = LevelContextualAnimationMenu;

constexpr float kLargestThumb = 110;
constexpr float kThumbPopSeconds = 0.125f;
constexpr float kButtonSeconds = 0.15f;
constexpr float kPressedScale = 0.9f;
constexpr float kWiggleDegrees = -20;
constexpr float kSlideSeconds = 0.2f;
constexpr float kQuickSlideSeconds = 0.1f;
constexpr float kDemonstrationDelay = 0.25f;

}  // namespace

REGISTER_COMPONENT(LevelContextualAnimationMenu, GameUIElement, _button, _thumb, _panel, _layoutGroup, _circlesParent,
                   _circlePrefab, _animationItems, _clickSoundName, OnButtonClick);

void Menu::OnCreate() {
  CATargetEvents::OnSelectedAction.Add(this, &Menu::OnTargetSelected);
  CATargetEvents::OnUpdateCAListAction.Add(this, &Menu::OnTargetUpdateCAList);
  LevelContextualAnimationItem::OnAnimationItemClickAction.Add(this, &Menu::OnAnimationItemClick);
  LevelUtils::OnBeforeDestroyLevelItemAction.Add(this, &Menu::OnBeforeDestroyLevelItem);
  LevelUtils::OnAfterCharacterSpawnAction.Add(this, &Menu::OnAfterCharacterSpawn);
  Phone::OnPhoneBeginAnimateAction.Add(this, &Menu::OnPhoneBeginAnimate);
}

// Following the target

void Menu::Select(ICATarget& target) {
  const LevelCAHandlers offered = target.GetRelevantHandlers();
  _selectedTarget = target;
  _currentAnimationHandler = offered.empty() ? nullptr : offered.back();
  AnimateButtonInOutIfNeeded(true);
}

void Menu::Deselect() {
  _selectedTarget = nullptr;
  AnimateButtonInOutIfNeeded(false);
}

void Menu::OnTargetSelected(ICATarget& target, bool isDrag) {
  // This comes before the check for the same target, so that dragging the target already selected
  // also puts the panel away.
  if (isDrag && _isOpen) Close();
  if (_selectedTarget == &target) return;
  if (target.GetRelevantHandlers().empty()) return Deselect();
  Select(target);
  isDrag ? RefreshButton() : Reopen();
}

void Menu::OnTargetUpdateCAList(ICATarget& target, bool isAdded) {
  if (const auto item = Ref(&target).As<LevelItem>(); item && item->IsAboutToBeDestroyed()) return;
  // Select overwrites the target and the handler, so both are noted first to tell whether the
  // panel has anything new to show.
  const bool wasSelected = _selectedTarget == &target;
  const Ref<LevelCAHandlerBase> shown = _currentAnimationHandler;
  Select(target);
  const bool isOnlyOne = isAdded && target.GetRelevantHandlers().size() == 1;
  if (wasSelected && shown && shown == _currentAnimationHandler && !isOnlyOne) return;

  if (isAdded) return Reopen();
  RefreshButton();
  if (_isOpen) Close();
}

void Menu::OnAnimationItemClick(LevelCAHandlerBase& handler, Shared<LevelCAConfig> config) {
  if (_selectedTarget) _selectedTarget->PlayContextualAnimation(handler, config);
  // Only now, because an item that changes hands for its entry has had the panel rebuilt.
  for (const auto& item : _animationItems) item->ShowChoice(config);
}

void Menu::OnBeforeDestroyLevelItem(LevelItem& item) {
  if (_selectedTarget == &item) Deselect();
}

void Menu::OnAfterCharacterSpawn(LevelCharacter& character) {
  // Characters that spawn before the manager is through its post-init do not take over the
  // selection.
  if (!LevelManager::IsManagerPostInit()) return;
  // Its thumbs would play the last target's entries on the new one.
  if (_isOpen) Close();
  Select(character);
  RefreshButton();
}

void Menu::OnPhoneBeginAnimate(bool isOpening) {
  if (isOpening && _isOpen) Close(true);
}

// The button

void Menu::AnimateButtonInOutIfNeeded(bool isShown) {
  if (std::exchange(_isActive, isShown) == isShown) return;
  if (!isShown && _isOpen) Close();
  _buttonScaleTween.Cancel();
  _buttonScaleTween =
      Tween::Scale(_button, isShown ? 1.f : 0.f, kButtonSeconds).With(isShown ? Ease::OutBack : Ease::InBack);
}

void Menu::RefreshButton() {
  if (_currentAnimationHandler) {
    _thumb->SetSprite(_currentAnimationHandler->GetPanelMainThumb());
    _thumb->SetNativeSize();
    WenzoUtils::ClampRectTransformToSize(*_thumb->GetComponent<RectTransform>(), kLargestThumb);
    _panel->GetComponent<SpriteImage>()->SetOverrideSprite(_currentAnimationHandler->TryOverridePanelSprite());
  }
  _thumbTween.Cancel();
  _thumb->GetObject().SetLocalScale(0);
  _thumbTween = Tween::Scale(_thumb, 1, kThumbPopSeconds).With(Ease::OutBack);
}

void Menu::OnButtonClick() {
  if (!_isActive || !IsInteractable()) return;
  if (const auto hint = GetComponentInChildren<FTUEUIButton>()) {
    hint->SetPressed();
    hint->GetObject().SetLocalRotation(0);
  }
  SoundManager::instance->Play(_clickSoundName);
  // The wiggle lasts 2 * 0.15 = 0.3 s, and IsInteractable refuses another click until it is over.
  WiggleButton();
  if (_isOpen) return Close();
  // Reopen calls Open directly, so following a target does not raise this event.
  OnAnimationMenuOpenAction();
  Open();
}

void Menu::ForcePanel(bool value) {
  if (!_isActive || !IsInteractable()) return;
  _isOpen = value;
  OnButtonClick();
}

void Menu::WiggleButton() {
  _buttonScaleTween.Cancel();
  _button->SetLocalScale(1);
  _buttonScaleTween = Tween::Scale(_button, kPressedScale, kButtonSeconds).PingPong(1);
  _wiggleTween = Tween::RotateBy(_button, kWiggleDegrees, 2 * kButtonSeconds).With(Ease::Shake);
}

// The panel

void Menu::Open() {
  if (!_currentAnimationHandler) return Log::Error("Animation Handler Is Null!");
  // GetPageCount counts these entries, so they must be in place before the demonstration and the
  // page index are worked out.
  _entries = _currentAnimationHandler->GetAnimations();
  const bool demonstrates = TakePagingDemonstration();
  SetCurrentPageIndex(demonstrates ? 1 : _currentAnimationHandler->HudPageIndex);
  InitAnimations();

  // SlidePanel picks the open width and shows the dots by this flag, so it is set first.
  _isOpen = true;
  // A close that still waits to slide the panel, or a page change under way, would otherwise carry
  // on over the new thumbs.
  _swipeTween.Cancel();
  _panelDelay.Cancel();
  SlidePanel(kSlideSeconds);
  const float seconds = AnimateItems(true);
  if (demonstrates) _panelDelay = Tween::After(this, seconds + kDemonstrationDelay, [this] { SwipeTo(0); });
}

void Menu::Reopen() {
  const auto open = [this] {
    // The target may have been deselected while the panel was closing.
    if (!_selectedTarget) return;
    RefreshButton();
    Open();
  };
  _isOpen ? Close(false, {this, open}) : open();
}

void Menu::Close(bool isQuick, Callback<> onComplete) {
  _isOpen = false;
  _swipeTween.Cancel();
  _panelDelay.Cancel();
  const float seconds = AnimateItems(false, isQuick);
  // A quick close has no wait, so the panel slides shut while the thumbs are still shrinking.
  _panelDelay = Tween::After(this, isQuick ? 0 : seconds, [this, isQuick, onComplete] {
    SlidePanel(isQuick ? kQuickSlideSeconds : kSlideSeconds, onComplete);
  });
}

void Menu::SlidePanel(float seconds, Callback<> onComplete) {
  ResizePanel(seconds);
  // ResizePanel makes a new tween, so the callback can be attached only after it.
  _panelWidthTween.OnComplete(std::move(onComplete));
  _circlesTween.Cancel();
  _circlesTween = Tween::Scale(_circlesParent, _isOpen && GetPageCount() > 1 ? 1.f : 0.f, seconds);
}

void Menu::ResizePanel(float seconds) {
  _panelWidthTween.Cancel();
  _panelWidthTween = Tween::Resize(_panel, {_isOpen ? GetOpenWidth() : 0, _panel->GetHeight()}, seconds);
}

float Menu::GetOpenWidth() const {
  // One spacing is taken off in advance, since the loop adds one per active thumb. With a total
  // padding of 40, a spacing of 10 and three thumbs of 100, the width is 40 - 10 + 3 * 110 = 360.
  float width = _layoutGroup->GetPadding().GetTotal().x - _layoutGroup->GetSpacing();
  for (const auto& item : _animationItems) {
    if (item->GetObject().IsActiveSelf()) width += item->GetSpriteWidth() + _layoutGroup->GetSpacing();
  }
  return width;
}

float Menu::AnimateItems(bool isShown, bool isQuick) {
  float longest = 0;
  for (const auto& item : _animationItems) longest = std::max(longest, item->Animate(isShown, isQuick));
  return longest;
}

// Pages

int Menu::GetPageCount() const {
  // Rounds up: 7 entries give 13 / 7 = 1 page, 8 give 14 / 7 = 2, and none give 6 / 7 = 0.
  return (Count(_entries) + MAX_ANIMATION_ITEMS_PER_PAGE - 1) / MAX_ANIMATION_ITEMS_PER_PAGE;
}

void Menu::SetCurrentPageIndex(int page) {
  // With no pages the upper limit is -1, and the outer max brings the index back to 0.
  _currentPageIndex = std::max(0, std::min(page, GetPageCount() - 1));
  if (_currentAnimationHandler) _currentAnimationHandler->HudPageIndex = _currentPageIndex;
}

/// The very first opening starts on the second page and swipes back, to show that there are pages.
bool Menu::TakePagingDemonstration() {
  if (StoredSettings::GetInt(MORE_THAN_ONE_PAGE_FTUE_PLAYER_PREFS_KEY) != 0) return false;
  StoredSettings::SetInt(MORE_THAN_ONE_PAGE_FTUE_PLAYER_PREFS_KEY, 1);
  return GetPageCount() > 1;
}

void Menu::OnEndDrag(const PointerEvent& event) {
  const float distance = event.position.x - event.pressPosition.x;
  const int pages = GetPageCount();
  if (!_isOpen || !IsInteractable() || pages < 2 || std::abs(distance) < SWIPE_THRESHOLD) return;
  // Adding the page count keeps the sum from going negative, and the remainder wraps around. Of
  // three pages, page 0 swiped left gives (0 + 3 - 1) % 3 = 2.
  SwipeTo((_currentPageIndex + pages + (distance > 0 ? 1 : -1)) % pages);
}

void Menu::SwipeTo(int page) {
  SetCurrentPageIndex(page);
  _swipeTween.Cancel();
  _swipeTween = Tween::After(this, AnimateItems(false), [this] {
    if (!_currentAnimationHandler) return Close();
    InitAnimations();
    ResizePanel(kQuickSlideSeconds);
    // This wait does nothing itself: while it runs, IsInteractable refuses clicks on the button
    // and further swipes until the new thumbs are out.
    _swipeTween = Tween::Wait(this, AnimateItems(true));
  });
}

void Menu::InitCircles() {
  // Dots are added when a handler needs more pages and are kept afterwards; the loop below hides
  // the spare ones.
  while (Count(_circles) < GetPageCount())
    _circles.emplace_back(Instantiate(*_circlePrefab, {.parent = _circlesParent}));
  for (int page = 0; page < Count(_circles); ++page) {
    _circles[page]->GetObject().SetActive(page < GetPageCount());
    _circles[page]->SetSelected(page == _currentPageIndex);
  }
}

void Menu::InitAnimations() {
  if (_entries.empty()) Log::Error("CA Menu: No valud found for key[{}]", _currentPageIndex);
  InitCircles();
  for (int place = 0; place < Count(_animationItems); ++place) {
    // The index counts across the pages: page 1, place 2 gives entry 1 * 7 + 2 = 9.
    const int index = _currentPageIndex * MAX_ANIMATION_ITEMS_PER_PAGE + place;
    // Thumbs beyond a page's worth stay off, or they would show entries of the next page as well.
    const bool isUsed = place < MAX_ANIMATION_ITEMS_PER_PAGE && index < Count(_entries);
    _animationItems[place]->GetObject().SetActive(isUsed);
    if (!isUsed) continue;
    const Shared<LevelCAConfig>& entry = _entries[index];
    entry->index = index;
    _animationItems[place]->Init(*_currentAnimationHandler, entry,
                                 LevelCAConfig::GetAnimationThumb(*_currentAnimationHandler, *entry));
  }
}

}  // namespace game
