#pragma once

#include "game/level/items/level_item.h"

namespace game {

class LevelHangHandler;

/// An item that can be hung on a hook.
class LevelSimpleHangableItem : public LevelItem {
  ENGINE_TYPE(LevelSimpleHangableItem);

 public:
  bool TryDropInteraction(ILevelConsumer& consumer) override;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<LevelHangHandler> _hangHandler;
};

}  // namespace game
