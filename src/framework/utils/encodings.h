#pragma once

#include "framework/mivo.h"

/// Digests, text encodings and random picks.
namespace mivo::Utils {

/// In capitals. Each character outside ASCII counts as a question mark.
std::string CalculateMD5Hash(std::string_view input);
/// In small letters.
std::string CalculateSHA1(std::string_view input);

std::string ConvertStringToBase64String(std::string_view stringToConvert);
/// Anything that is not Base64 is logged and gives the empty text.
std::string ConvertBase64StringToString(std::string_view base64String);

/// "GameUpdate" becomes "game_update".
std::string ConvertCamelCaseToUnderscoreCase(std::string_view str);

/// Letters and digits. Not for secrets.
std::string GenerateRandomString(int length, RandomStream& random = Random::GetStream());

template <class List>
void ShuffleIList(List& list, RandomStream& random = Random::GetStream()) {
  for (int n = Count(list); n > 1; --n) std::iter_swap(list.begin() + random.Range(0, n), list.begin() + (n - 1));
}

}  // namespace mivo::Utils
