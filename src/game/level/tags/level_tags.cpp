/*
 * Registers the components that carry an item's tags and label, and compares two lists of tags.
 */
#include "game/level/tags/level_tags.h"

#include "framework/utils/logging.h"

namespace game {

REGISTER_COMPONENT(LevelTagHandler, Component, _tags);
REGISTER_COMPONENT(LevelLabelHandler, Component, _label);

bool LevelTagUtils::PerformTest(LevelTagTestType testType, const std::vector<LevelTagType>& compareWith,
                                const std::vector<LevelTagType>& value) {
  switch (testType) {
    // Duplicates count, so {Food, Food} does not equal {Food}.
    case LevelTagTestType::Equal: return std::ranges::is_permutation(compareWith, value);
    case LevelTagTestType::NotEqual: return !PerformTest(LevelTagTestType::Equal, compareWith, value);
    // {Food, Toy} and {Toy, Book} pass on Toy. With an empty list on either side this fails, and
    // so NotContain passes.
    case LevelTagTestType::Contain: return std::ranges::find_first_of(value, compareWith) != value.end();
    case LevelTagTestType::NotContain: return !PerformTest(LevelTagTestType::Contain, compareWith, value);
    default: Utils::LogNoCaseFound("levelTagTestType", testType); return false;
  }
}

}  // namespace game
