#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Digests and encodings. Bytes go in and come out as strings; everything is safe on any thread.
namespace engine::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view bytes, std::string_view key);

/// Takes the same time wherever the two differ, as a signature check must.
bool EqualInConstantTime(std::string_view a, std::string_view b);

enum class LetterCase { Lower, Upper };
std::string ToHex(std::string_view bytes, LetterCase letterCase = LetterCase::Lower);

/// RFC 4648, with padding and without line breaks.
std::string ToBase64(std::string_view bytes);
/// Skips white space. None for anything else that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// A version 4 UUID, lower case with hyphens. It comes from the system's entropy, not from the game's seed.
std::string NewGuid();

}  // namespace engine::Crypto
