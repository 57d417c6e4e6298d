#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/call_list.h"
#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A button on a machine or a wall, which data binds to an action. It may have to be unlocked first.
class LevelButton : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelButton);

 public:
  void OnPointerClick(const PointerEvent&) override { OnClick(); }
  void OnClick();
  void SetState(bool isPressed);
  void SetIsUnlocked(bool isUnlocked);

 private:
  bool IsUsable() const { return !_needsToBeUnlocked || _isButtonUnlocked; }
  void UpdateButtonDisplay();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Shared<Sprite> _disabledSprite;
  CallList _buttonEvent;
  std::string _soundName;
  bool _needsToBeUnlocked = false;

  bool _isButtonUnlocked = false;
  bool _isPressed = false;
};

}  // namespace game
