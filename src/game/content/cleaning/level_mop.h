#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/content/cleaning/level_puddle.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// A mop that wipes away the puddles it is held on: a second on one dries it up.
class LevelMop : public LevelSimpleDragActionItemBase<LevelPuddle> {
  ENGINE_TYPE(LevelMop);

 protected:
  void OnCreate() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  void OnTargetEnter(LevelPuddle& puddle) override;
  void OnTargetExit(Ref<LevelPuddle> puddle) override;

 private:
  // Settings
  /// While it is carried and not on a puddle.
  Shared<Sprite> _heldSprite;
  /// Lying, or pressed on a puddle.
  Shared<Sprite> _placedSprite;
};

}  // namespace game
