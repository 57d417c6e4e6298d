#pragma once

#include "game/animations/menu/level_contextual_animation_item.h"

namespace engine {
class HorizontalLayout;
class RectTransform;
}  // namespace engine

namespace game {

class LevelCharacter;
class LevelItem;

/// The button and the panel of thumbs with which the player makes the selected character act. It shows the entries of
/// one handler: the last of those that the target is offered.
class LevelContextualAnimationMenu : public GameUIElement,
                                     public IBeginDragHandler,
                                     public IDragHandler,
                                     public IEndDragHandler {
  ENGINE_TYPE(LevelContextualAnimationMenu);

 public:
  static constexpr int MAX_ANIMATION_ITEMS_PER_PAGE = 7;
  /// In screen pixels.
  static constexpr float SWIPE_THRESHOLD = 300;
  static constexpr std::string_view MORE_THAN_ONE_PAGE_FTUE_PLAYER_PREFS_KEY =
      "LevelContextualAnimationMenuMoreThanOnePageFTUEKey";

  /// The player opened the panel with the button.
  static inline StaticEvent<> OnAnimationMenuOpenAction;

  bool IsOpen() const { return _isOpen; }

  void OnButtonClick();
  /// Clicks the button as if the panel were in that state, so false opens it.
  void ForcePanel(bool value);
  /// The panel gets out of the way of a phone that opens.
  void OnPhoneBeginAnimate(bool isOpening);

  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  bool IsInteractable() const { return !_wiggleTween.IsRunning() && !_swipeTween.IsRunning(); }

  void OnTargetSelected(ICATarget& target, bool isDrag);
  void OnTargetUpdateCAList(ICATarget& target, bool isAdded);
  void OnAnimationItemClick(LevelCAHandlerBase& handler, Shared<LevelCAConfig> config);
  void OnBeforeDestroyLevelItem(LevelItem& item);
  void OnAfterCharacterSpawn(LevelCharacter& character);
  void Select(ICATarget& target);
  void Deselect();

  void AnimateButtonInOutIfNeeded(bool isShown);
  void RefreshButton();
  void WiggleButton();

  void Open();
  void Reopen();
  void Close(bool isQuick = false, Callback<> onComplete = {});
  void SlidePanel(float seconds, Callback<> onComplete = {});
  void ResizePanel(float seconds);
  float GetOpenWidth() const;
  /// Gives the seconds that the slowest thumb takes.
  float AnimateItems(bool isShown, bool isQuick = false);

  int GetPageCount() const;
  void SetCurrentPageIndex(int page);
  bool TakePagingDemonstration();
  void SwipeTo(int page);
  void InitCircles();
  void InitAnimations();

  // Settings
  Ref<SceneObject> _button;
  Ref<SpriteImage> _thumb;
  Ref<RectTransform> _panel;
  Ref<HorizontalLayout> _layoutGroup;
  Ref<SceneObject> _circlesParent;
  Ref<LevelContextualAnimationPanelCircle> _circlePrefab;
  /// At least a page's worth.
  std::vector<Ref<LevelContextualAnimationItem>> _animationItems;
  std::string _clickSoundName = "Button Click 1";

  bool _isActive = false;
  bool _isOpen = false;
  Ref<ICATarget> _selectedTarget;
  Ref<LevelCAHandlerBase> _currentAnimationHandler;
  /// Of all the pages, as they were when the panel opened.
  LevelCAConfigs _entries;
  int _currentPageIndex = 0;
  std::vector<Ref<LevelContextualAnimationPanelCircle>> _circles;

  Tween _thumbTween;
  Tween _buttonScaleTween;
  Tween _wiggleTween;
  Tween _panelWidthTween;
  Tween _circlesTween;
  /// The next step of closing, or the paging demonstration.
  Tween _panelDelay;
  Tween _swipeTween;
};

}  // namespace game
