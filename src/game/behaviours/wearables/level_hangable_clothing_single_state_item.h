#pragma once

#include "game/behaviours/wearables/level_clothing_item.h"

namespace game {

class LevelHangHandler;

/// A piece of clothing that looks the same on a hook and on a shelf, such as a necklace. Only characters wear it.
class LevelHangableClothingSingleStateItem : public LevelClothingItem {
  ENGINE_TYPE(LevelHangableClothingSingleStateItem);

 public:
  void ShowSprite(Shared<Sprite> sprite) override;
  bool TryDropInteraction(ILevelConsumer& consumer) override;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  /// It hangs by the top of its sprite.
  bool _adjustHangPoint = false;
  Ref<LevelHangHandler> _hangHandler;
};

}  // namespace game
