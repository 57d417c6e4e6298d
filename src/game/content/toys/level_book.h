#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A book that lies open while someone holds it, and shuts when it is picked up.
class LevelBook : public LevelItem {
  ENGINE_TYPE(LevelBook);

 public:
  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;

 protected:
  void OnCreate() override;
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  Shared<Sprite> _closedSprite;
  Shared<Sprite> _openSprite;

  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace game
