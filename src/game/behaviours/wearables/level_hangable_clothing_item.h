#pragma once

#include "game/behaviours/wearables/level_clothing_item.h"

namespace game {

class LevelTwoStateHangHandler;

/// A piece of clothing that lies folded, and unfolds when it is lifted or hung up.
class LevelHangableClothingItem : public LevelClothingItem {
  ENGINE_TYPE(LevelHangableClothingItem);

 public:
  void SetSprite(Shared<Sprite> folded, Shared<Sprite> hanged);
  bool TryDropInteraction(ILevelConsumer& consumer) override;

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  bool TryShowSkinSprites() override;
  void SetColorsMaterial(const Shared<Material>& material) override;

 private:
  // Settings
  Ref<LevelTwoStateHangHandler> _hangHandler;
};

}  // namespace game
