#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelElevator;

/// An elevator's button. It answers the press, not the release, and glows while the elevator is busy.
class LevelElevatorButton : public Component, public IPointerDownHandler, public IPointerClickHandler {
  ENGINE_TYPE(LevelElevatorButton);

 public:
  void ButtonSetActive(bool isInteractable);
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent&) override {}

 private:
  // Settings
  Ref<LevelElevator> _elevator;
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _offSprite;
  Shared<Sprite> _onSprite;

  bool _isInteractable = true;
};

}  // namespace game
