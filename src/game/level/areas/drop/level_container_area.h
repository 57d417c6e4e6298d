#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// The opening of a basket or a pot. Things sink in by a quarter of their height.
class LevelContainerArea : public LevelDropArea {
  ENGINE_TYPE(LevelContainerArea);

 public:
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
  bool ShouldAllowOverlappingItems() const override { return true; }
  bool HasSpecialItemPosition() const override { return true; }
};

/// One that characters may climb into, such as a tub.
class LevelCharactersAllowedContainerArea : public LevelContainerArea {
  ENGINE_TYPE(LevelCharactersAllowedContainerArea);

 public:
  bool CanConsumeCharacters() const override { return true; }
};

/// Holds one thing in its middle, as a vase does.
class LevelSingleItemContainerArea : public LevelContainerArea {
  ENGINE_TYPE(LevelSingleItemContainerArea);

 public:
  bool CanConsumeItem(LevelItem& item) override {
    return LevelContainerArea::CanConsumeItem(item) && !HasItemsOnSelf();
  }
  float GetXPositionOnDropArea(float, LevelItem&, std::optional<float>) override { return GetObject().GetPosition().x; }
};

}  // namespace game
