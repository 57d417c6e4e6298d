#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mivo {

/// Texts by key, as servers send them: records of `key` and `value`, looked up through a map built on the first
/// lookup and kept. The first of a repeated key wins.
using KeyedTextsMap = std::unordered_map<std::string, std::string>;

template <class Text>
const std::string* FindKeyedText(const std::vector<Text>& texts, std::optional<KeyedTextsMap>& hashed,
                                 std::string_view key) {
  if (!hashed) {
    hashed.emplace();
    for (const Text& text : texts) hashed->try_emplace(text.key, text.value);
  }
  const auto found = hashed->find(std::string(key));
  return found == hashed->end() ? nullptr : &found->second;
}

}  // namespace mivo
