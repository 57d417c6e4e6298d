#pragma once

#include "game/animations/handlers/held_item_handler.h"

namespace game {

/// A garment that a character holds up by its top edge, to look at it.
class LevelCAHeldUpGarmentHandlerBase : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAHeldUpGarmentHandlerBase);

 public:
  void OnAddedToTarget(ICATarget& target) override;
  void FixOffset();

 protected:
  LevelCAHeldUpGarmentHandlerBase(std::string_view folder, std::string_view lockedAnimation);

 private:
  void Init() override;
};

/// Trousers, shorts and skirts.
class LevelCABottomClothingItemHandler : public LevelCAHeldUpGarmentHandlerBase {
  ENGINE_TYPE(LevelCABottomClothingItemHandler);

 public:
  LevelCABottomClothingItemHandler() : LevelCAHeldUpGarmentHandlerBase("Bottoms", "CA/Bottoms/Holding_Bottoms_Idle") {}
};

/// Whatever is worn on the chest.
class LevelCAShirtClothingItemHandler : public LevelCAHeldUpGarmentHandlerBase {
  ENGINE_TYPE(LevelCAShirtClothingItemHandler);

 public:
  LevelCAShirtClothingItemHandler() : LevelCAHeldUpGarmentHandlerBase("Tops", "CA/Tops/Holding_Tops_Idle") {}
};

}  // namespace game
