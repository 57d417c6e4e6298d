#include "framework/utils/encodings.h"

#include "engine/core/strings.h"
#include "engine/crypto/crypto.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

std::string ToAscii(std::string_view utf8) {
  std::string ascii;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    const bool continuesACharacter = (byte & 0xc0) == 0x80;
    if (!continuesACharacter) ascii += byte < 0x80 ? c : '?';
  }
  return ascii;
}

}  // namespace

std::string Utils::CalculateMD5Hash(std::string_view input) {
  return Crypto::ToHex(Crypto::Md5(ToAscii(input)), Crypto::LetterCase::Upper);
}

std::string Utils::CalculateSHA1(std::string_view input) { return Crypto::ToHex(Crypto::Sha1(input)); }

std::string Utils::ConvertStringToBase64String(std::string_view stringToConvert) {
  return Crypto::ToBase64(stringToConvert);
}

std::string Utils::ConvertBase64StringToString(std::string_view base64String) {
  if (auto text = Crypto::FromBase64(base64String)) return *text;
  SystemLogError(fmt::format("Failed to convert Base64String to string! base64String[{}] Exception: not valid Base64",
                             base64String));
  return "";
}

std::string Utils::ConvertCamelCaseToUnderscoreCase(std::string_view str) {
  std::string converted;
  for (const char c : str) {
    if (c >= 'A' && c <= 'Z' && !converted.empty()) converted += '_';
    converted += c;
  }
  return ToLower(converted);
}

std::string Utils::GenerateRandomString(int length, RandomStream& random) {
  constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string text;
  while (Count(text) < length) text += kCharacters[random.Range(0, Count(kCharacters))];
  return text;
}

}  // namespace mivo
