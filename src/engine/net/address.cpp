/*
 * Reads schemes from addresses and escapes text by ASCII rules alone. The web check builds on the
 * scheme parser, so it refuses control characters too.
 */
#include "engine/net/address.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool IsLetterDigitOr(char c, std::string_view others) {
  return IsLetter(c) || (c >= '0' && c <= '9') || others.find(c) != std::string_view::npos;
}

// Taken as unsigned, so the bytes of UTF-8 letters, negative in a signed char, do not pass for
// control characters.
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }

}  // namespace

std::string SchemeOf(std::string_view address) {
  const size_t colon = address.find(':');
  if (colon == std::string_view::npos || !IsLetter(address[0])) return {};
  if (std::any_of(address.begin(), address.end(), IsControl)) return {};
  std::string scheme(address.substr(0, colon));
  for (char& c : scheme) {
    if (!IsLetterDigitOr(c, "+-.")) return {};
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return scheme;
}

bool IsWebAddress(std::string_view address) {
  const std::string scheme = SchemeOf(address);
  if (scheme != "http" && scheme != "https") return false;
  const std::string_view rest = address.substr(scheme.size());
  return rest.starts_with("://") && rest.size() > 3 && rest[3] != '/';
}

std::string EscapeForAddress(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (IsLetterDigitOr(c, "-._~")) {
      escaped += c;
    } else {
      // Without the cast, bytes above 0x7F could turn negative. A space becomes "%20".
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

}  // namespace engine
