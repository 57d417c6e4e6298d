#pragma once

#include "game/level/areas/drop/level_single_item_drop_area.h"

namespace game {

/// Takes characters as well as things.
class LevelCharactersAllowedDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelCharactersAllowedDropArea);

 public:
  bool CanConsumeCharacters() const override { return true; }
};

/// Takes nothing but characters, and may show them only inside or outside the level's sprite masks.
class LevelCharactersOnlyDropArea : public LevelCharactersAllowedDropArea {
  ENGINE_TYPE(LevelCharactersOnlyDropArea);

 protected:
  void OnCreate() override;
  void OnItemDropInterrupt(LevelItem& item) override;

 private:
  // Settings
  bool _isMasked = false;
  bool _isVisibleInsideMask = false;
};

/// The same for one character.
class LevelSingleItemCharactersOnlyDropArea : public LevelCharactersAllowedSingleItemDropArea {
  ENGINE_TYPE(LevelSingleItemCharactersOnlyDropArea);

 protected:
  void OnCreate() override;
  void OnItemDropInterrupt(LevelItem& item) override;

 private:
  // Settings
  bool _isMasked = false;
  bool _isVisibleInsideMask = false;
};

}  // namespace game
