/*
 * Reads a category out of a skin name in steps: cut off the colour suffix, find where the category
 * ends, and parse what stands before that point. A slash marks the end; without one the caller may
 * allow the underscore before a number instead. Failures go through one lambda, which logs if
 * asked and yields no value.
 */
#include "game/core/utils/skin_names.h"

#include "game/avatars/category_type.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

namespace {

std::string_view WithoutColor(std::string_view skinName) {
  const size_t color = skinName.find("_Color");
  // A missing suffix gives npos, and substr then keeps the whole name; a suffix at position 0 is
  // not cut, as that would leave nothing.
  return color > 0 ? skinName.substr(0, color) : skinName;
}

/// The first underscore that joins a word to a number, as the second one in "Hair_Back_03".
std::optional<size_t> FindNumberSeparator(std::string_view name) {
  const auto isWord = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  // The limits leave a character on both sides of i, so names shorter than three find nothing.
  for (size_t i = 1; i + 1 < name.size(); ++i) {
    if (name[i] == '_' && isWord(name[i - 1]) && isDigit(name[i + 1])) return i;
  }
  return {};
}

}  // namespace

std::optional<CategoryType> WenzoUtils::TryGetCategoryTypeFromSkinName(std::string_view skinName, bool logIfError,
                                                                       bool supportNoSplash, Owner context) {
  const auto fail = [&](const std::string& message) {
    if (logIfError) LogErrorWithInfo(message, context);
    return std::nullopt;
  };
  if (skinName.empty()) return fail("skinName is null or empty!");

  const std::string_view name = WithoutColor(skinName);
  size_t end = name.find('/');
  if (end == name.npos) {
    if (!supportNoSplash) return fail(fmt::format("skinName is in a bad format! skinName[{}]", skinName));
    const std::optional<size_t> separator = FindNumberSeparator(name);
    if (!separator) return fail(fmt::format("Pattern not found! match.Index[0] stringToUse[{}]", name));
    // For "Hair_Back_03" this is 9, which leaves "Hair_Back".
    end = *separator;
  }
  const std::string_view category = name.substr(0, end);
  if (const auto type = ParseEnum<CategoryType>(category, true)) return type;
  return fail(fmt::format("Failed to get categoryType from categoryString[{}] skinName[{}]", category, skinName));
}

}  // namespace game
