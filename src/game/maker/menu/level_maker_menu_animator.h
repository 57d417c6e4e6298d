#pragma once

#include "framework/ui/button_base.h"
#include "game/game.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class SpriteImage;
class Tween;
}  // namespace engine

namespace game {

ENGINE_ENUM(MenuTabType, None, V, Collapse);

/// The button that opens the maker's menu, and with it maker mode. It rolls away while the menu is open.
class LevelMakerMenuEditButton : public ButtonBase {
  ENGINE_TYPE(LevelMakerMenuEditButton);

 public:
  static inline StaticEvent<> OnEditButtonClickAction;

  void Animate(bool show);

 private:
  void OnCreate() override;
  void OnClick() override;

  // Settings
  /// Rolls down out of the button before it spins away.
  Ref<SceneObject> _roller;

  bool _isInteractable = true;
  Vector2 _rollerInitialLocalPosition;
};

/// A tab at the edge of the open menu: `V` closes it.
class LevelMakerMenuTab : public ButtonBase {
  ENGINE_TYPE(LevelMakerMenuTab);

 public:
  static inline StaticEvent<MenuTabType> OnTabClickAction;

  MenuTabType GetMenuTabType() const { return _menuTabType; }
  Ref<SpriteImage> GetImage() const { return _image; }
  /// The seconds that it takes.
  float Animate(bool show);

 private:
  void OnStart() override;
  void OnClick() override;

  // Settings
  Ref<SpriteImage> _image;
  /// Slides out from behind the panel, with the tab on it.
  Ref<SpriteImage> _connector;

  MenuTabType _menuTabType = MenuTabType::None;
  bool _isInteractable = false;
  float _initialLocalXPosition = 0;
};

/// Opens and closes the maker's menu. When the opening is complete the room enters maker mode; a closing leaves it at
/// once.
class LevelMakerMenuAnimator : public Component {
  ENGINE_TYPE(LevelMakerMenuAnimator);

 public:
  /// True when the menu has finished opening, false as soon as it starts closing.
  static inline StaticEvent<bool> OnMenuSetActiveAction;
  /// As an opening or a closing starts.
  static inline StaticEvent<bool> OnMenuBeginAnimationAction;

  bool IsActive() const { return _isActive; }
  /// Slid aside, so that the room is free.
  bool IsHidden() const { return _isHidden; }
  void Animate(bool active);
  void AnimateParent(bool hide);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTabClick(MenuTabType tab);
  void OnItemBeginDragOutOfMenu() { AnimateParent(true); }
  void OnItemEndDragOutOfMenu() { AnimateParent(false); }
  void Open();
  void Close();
  Tween TweenWidth(float to, float seconds);
  Tween TweenBottomOffset(float to, float seconds);

  // Settings
  Ref<LevelMakerMenuTab> _vTab;
  Ref<LevelMakerMenuTab> _collapseTab;
  Ref<CanvasGroup> _canvasGroup;

  Ref<RectTransform> _rectTransform;
  Ref<RectTransform> _parentRectTransform;
  float _initialParentLocalXPosition = 0;
  bool _isActive = false;
  bool _isHidden = false;
};

}  // namespace game
