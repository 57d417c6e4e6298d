#pragma once

#include "engine/tween/tween.h"
#include "game/animations/level_ca_config.h"
#include "game/core/interaction/game_ui_element.h"

namespace engine {
class SpriteImage;
}

namespace game {

class ICATarget;

/// One thumb of the animation menu.
class LevelContextualAnimationItem : public GameUIElement, public IPointerClickHandler {
  ENGINE_TYPE(LevelContextualAnimationItem);

 public:
  static inline StaticEvent<LevelCAHandlerBase&, Shared<LevelCAConfig>> OnAnimationItemClickAction;

  void Init(LevelCAHandlerBase& handler, Shared<LevelCAConfig> config, Shared<Sprite> sprite);
  float GetSpriteWidth() const;
  /// Grows or shrinks, and gives the seconds that this takes. Thumbs appear left to right and vanish right to left.
  float Animate(bool isShown, bool isImmediate);
  /// Stands out if that is its entry, and steps back if not.
  void ShowChoice(const Shared<LevelCAConfig>& chosen);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnAnimationInterrupt(ICATarget& target);
  void SetHighlighted(bool isHighlighted);
  void Jump();

  // Settings
  Ref<SpriteImage> _image;

  Ref<LevelCAHandlerBase> _handler;
  Shared<LevelCAConfig> _animationConfig;
  bool _isShown = false;
  bool _isInteractable = false;
  float _imageInitialLocalYPosition = 0;
  Tween _scaleTween;
  Tween _jumpTween;
};

/// A dot under the menu that stands for one of its pages.
class LevelContextualAnimationPanelCircle : public Component {
  ENGINE_TYPE(LevelContextualAnimationPanelCircle);

 public:
  void SetSelected(bool isSelected);

 private:
  // Settings
  Ref<SpriteImage> _image;
  Shared<Sprite> _unselectedSprite;
  Shared<Sprite> _selectedSprite;
};

}  // namespace game
