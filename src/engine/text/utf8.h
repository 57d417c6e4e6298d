#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8 everywhere. These serve the code that has to see single characters.
namespace engine::utf8 {

/// What a malformed sequence reads as.
inline constexpr char32_t kReplacement = 0xFFFD;

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace engine::utf8
