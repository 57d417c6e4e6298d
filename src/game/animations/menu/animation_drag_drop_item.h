#pragma once

#include "game/core/interaction/drag_drop_item_base.h"

namespace engine {
class Sprite;
}

namespace game {

class LevelContextualAnimationItem;

/// A thumb dragged out into the level. The character that it is let go on gets up.
class AnimationDragDropItem : public DragDropItemBase {
  ENGINE_TYPE(AnimationDragDropItem);

 public:
  void Init(LevelContextualAnimationItem& item, Shared<Sprite> sprite, std::string animationName);

  Ref<LevelContextualAnimationItem> GetItem() const { return _item; }
  const std::string& GetAnimationName() const { return _animationName; }

 private:
  void OnEndDragInternal(const PointerEvent& event) override;

  Ref<LevelContextualAnimationItem> _item;
  std::string _animationName;
};

}  // namespace game
