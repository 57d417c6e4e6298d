#pragma once

namespace game {

class LevelClothingItem;

/// A consumer other than a character that can be dressed, such as a mannequin.
class ILevelCanWearClothing {
 public:
  virtual ~ILevelCanWearClothing() = default;

  /// True when it now wears the piece. The caller then removes the item.
  virtual bool TryPutClothing(LevelClothingItem& clothingItem) = 0;
};

}  // namespace game
