#pragma once

#include "game/game.h"

namespace game {

class LevelItem;

/// Turns an item, drawn facing left, to face the way that it is briskly dragged.
class LevelFlippableItemHandler : public Component {
  ENGINE_TYPE(LevelFlippableItemHandler);

 public:
  bool AllowFlipWhileDragging() const { return _allowFlipWhileDragging; }
  void SetAllowFlipWhileDragging(bool allow) { _allowFlipWhileDragging = allow; }
  void OnItemSyncPosition(float pointerX, float lastPointerX);

 private:
  void OnCreate() override;

  // Settings
  bool _allowFlipWhileDragging = true;
  /// How far the pointer has to go in one frame.
  float _dragFlipXDelta = 0.3f;

  Ref<LevelItem> _levelItem;
};

}  // namespace game
