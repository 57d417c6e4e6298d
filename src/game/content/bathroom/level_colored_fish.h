#pragma once

#include "game/level/items/level_item.h"

namespace game {

class LitSpriteRenderer;

/// A fish whose colour can be set, as it shows in full light.
class LevelColoredFish : public LevelItem {
  ENGINE_TYPE(LevelColoredFish);

 public:
  void SetColor(Color color);

 protected:
  void OnCreate() override;

 private:
  Ref<LitSpriteRenderer> _litSpriteRenderer;
};

}  // namespace game
