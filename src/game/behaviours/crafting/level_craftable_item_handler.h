#pragma once

#include "game/animations/hints/level_hint_bubble_targets.h"
#include "game/behaviours/crafting/level_crafting_data_item.h"

namespace game {

/// A material that a character with the right tool in the other hand makes something of.
class LevelCraftableItemHandler : public Component, public ILevelHintBubbleTarget, public ILevelHintBubbleSubTarget {
  ENGINE_TYPE(LevelCraftableItemHandler);

 public:
  LevelCraftingType GetCraftingType() const { return _craftingType; }

  bool IsMatching(const ILevelHintBubbleTarget& other) const override;
  Shared<Sprite> GetSprite() const override { return _sprite ? _sprite : FindFirstSprite(GetObject()); }
  LevelHintBubbleType GetHintBubbleType() const override { return LevelHintBubbleType::Crafting; }
  int GetMatchID() const override { return static_cast<int>(GetToolType(_craftingType)); }
  int GetSubMatchID() const override { return static_cast<int>(_craftingType); }

 private:
  void OnCreate() override { LevelHintBubbleTargets::AddItem(*this); }
  void OnTeardown() override { LevelHintBubbleTargets::RemoveItem(*this); }

  // Settings
  LevelCraftingType _craftingType = LevelCraftingType::None;
  /// For the hint, in place of its own picture.
  Shared<Sprite> _sprite;
};

/// Gives something that can be crafted its picture in the menu.
class LevelCraftingOutcomeItemHandler : public Component {
  ENGINE_TYPE(LevelCraftingOutcomeItemHandler);

 public:
  const Shared<Sprite>& GetThumbSprite() const { return _thumbSprite; }

 private:
  // Settings
  Shared<Sprite> _thumbSprite;
};

}  // namespace game
