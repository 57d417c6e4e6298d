#pragma once

#include "game/level/areas/level_drop_area.h"

namespace game {

/// A place for one thing, which stands exactly at its object.
class LevelSingleItemDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelSingleItemDropArea);

 public:
  Ref<LevelItem> GetSingleLevelItem() const;

  bool CanConsumeItem(LevelItem& item) override { return LevelDropArea::CanConsumeItem(item) && IsAvailableForItems(); }
  bool IsAvailableForItems() const override { return !HasItemsOnSelf(); }
  bool HasSpecialItemPosition() const override { return true; }
  Vector2 GetProperPositionToDropOnFromPosition(Vector2, LevelItem&) override { return GetObject().GetPosition(); }
  float GetXPositionOnDropArea(float, LevelItem&, std::optional<float>) override { return GetObject().GetPosition().x; }
};

/// A place for one thing or one character.
class LevelCharactersAllowedSingleItemDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelCharactersAllowedSingleItemDropArea);

 public:
  bool CanConsumeCharacters() const override { return true; }
};

/// The thing's middle is at the area's object, as in a frame.
class LevelSingleCenteredItemDropArea : public LevelSingleItemDropArea {
  ENGINE_TYPE(LevelSingleCenteredItemDropArea);

 public:
  Vector2 GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) override;
};

}  // namespace game
