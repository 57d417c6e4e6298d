#pragma once

namespace game {

class LevelItem;

/// Hears of an item that is taken from below its object. Only the nearest one above the item does.
class ILevelItemDetachFromParentListener {
 public:
  virtual ~ILevelItemDetachFromParentListener() = default;

  virtual void OnChildItemDetachUnderSelfHierarchy(LevelItem& item) = 0;
};

}  // namespace game
