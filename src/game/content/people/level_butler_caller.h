#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/game.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelCharacterCaller;

/// A bell on a desk that calls the butler. It stays rung for a few seconds, and cannot be rung again meanwhile.
class LevelButlerCaller : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelButlerCaller);

 public:
  static constexpr float RUNG_SECONDS = 3;

  bool IsInteractable() const { return _isInteractable; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  Routine SwitchSprite();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Shared<Sprite> _onSprite;
  Shared<Sprite> _offSprite;
  Ref<LevelCharacterCaller> _characterCaller;

  bool _isInteractable = true;
};

}  // namespace game
