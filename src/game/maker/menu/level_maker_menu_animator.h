#pragma once

#include "framework/ui/button_base.h"
#include "game/game.h"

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

  bool _isInteractable = true;
};

/// A tab at the edge of the open menu: `V` closes it.
class LevelMakerMenuTab : public ButtonBase {
  ENGINE_TYPE(LevelMakerMenuTab);

 public:
  static inline StaticEvent<MenuTabType> OnTabClickAction;

  /// The seconds that it takes.
  float Animate(bool show);

 private:
  void OnClick() override;

  // Settings
  MenuTabType _menuTabType = MenuTabType::None;

  bool _isInteractable = false;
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
  void Animate(bool active);

 private:
  void OnCreate() override;
  void OnTabClick(MenuTabType tab);

  // Settings
  Ref<LevelMakerMenuTab> _vTab;

  bool _isActive = false;
};

}  // namespace game
