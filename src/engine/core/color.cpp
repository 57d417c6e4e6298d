/*
 * Converts colours from hex text to float channels and back. ToHex writes no "#", which FromHex
 * demands, so its result needs one in front before it can be read again.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() <= 4 ? 1 : 2;
  std::array<float, 4> channels{1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    // Stopping short of the end means a character that is no hex digit. "#f80" gives 1, 8/15 and
    // 0, and alpha stays 1.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex() const {
  const Color32 bytes = Color32::From(*this);
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

}  // namespace engine
