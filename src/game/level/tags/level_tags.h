#pragma once

#include "game/game.h"

namespace game {

/// What kind of thing an item is, for the areas and tools that take only some kinds. Add to the end only.
ENGINE_ENUM(LevelTagType, None, Food, Drink, Toy, Book, Plant, Dish, Tool, Trash, Currency_Bill_Single,
            IceCreamCone = 10, IcecreamTopping, PopcornCup = 13, SpecialIceCreamCone = 22);

ENGINE_ENUM(LevelTagTestType, None, Equal, NotEqual, Contain, NotContain);

class LevelTagHandler : public Component {
  ENGINE_TYPE(LevelTagHandler);

 public:
  const std::vector<LevelTagType>& GetTags() const { return _tags; }

 private:
  // Settings
  std::vector<LevelTagType> _tags;
};

/// A free name for a kind of item that only one place cares about.
class LevelLabelHandler : public Component {
  ENGINE_TYPE(LevelLabelHandler);

 public:
  const std::string& GetLabel() const { return _label; }

 private:
  // Settings
  std::string _label;
};

namespace LevelTagUtils {
/// `Equal` is the same tags in any order, and `Contain` is at least one in common.
bool PerformTest(LevelTagTestType testType, const std::vector<LevelTagType>& compareWith,
                 const std::vector<LevelTagType>& value);
}  // namespace LevelTagUtils

}  // namespace game
