#pragma once

#include "game/game.h"

namespace game {

/// Tells for each skin which template and sprites stand for it when it lies in a level.
class LevelCharacterClothingMap : public DataAsset {
  ENGINE_TYPE(LevelCharacterClothingMap);

 public:
  struct Item {
    std::string skin;
    /// The item takes its wearer's colours.
    bool isColorable = false;
    /// Sprites in the folder of the skin's category.
    std::string folded = {};
    std::string hanged = {};
    /// Below "Level/ClothesPrefabs/".
    std::string prefab = {};
    /// The template has its own picture and its own offset from the wearer.
    bool isSpecific = false;

    ENGINE_RECORD(Item, skin, isColorable, folded, hanged, prefab, isSpecific);
  };

  /// Of a skin that is listed twice, the later entry.
  std::optional<Item> TryGetData(std::string_view skinName) const;

  std::vector<Item> items;
};

}  // namespace game
