/*
 * Converts between UTF-8 and single characters. Both directions replace what is not a valid
 * character with kReplacement, so bad input never stops them.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace engine::utf8 {
namespace {

/// The lowest character that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> kLowest = {0x80, 0x800, 0x10000};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A single leading one marks a continuation byte, which cannot start a character.
  if (length == 1 || length > 4) return kReplacement;

  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in the text, since it may start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Refuses overlong forms: C0 80 decodes to 0, which is below the 0x80 that two bytes need.
  return code >= kLowest[length - 2] && IsCharacter(code) ? code : kReplacement;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr std::array<char32_t, 4> kLeadMarks = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t code : characters) {
    if (!IsCharacter(code)) code = kReplacement;
    int following = 0;
    for (const char32_t lowest : kLowest) following += code >= lowest ? 1 : 0;
    // For 0xE9 one byte follows: the lead is 0xC0 | 3 = 0xC3, and the next is 0x80 | 0x29 = 0xA9.
    text += char(kLeadMarks[following] | (code >> (6 * following)));
    while (following-- > 0) text += char(0x80 | ((code >> (6 * following)) & 0x3F));
  }
  return text;
}

}  // namespace engine::utf8
