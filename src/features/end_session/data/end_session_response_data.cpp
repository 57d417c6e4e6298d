/*
 * Finds a text by its key among those that came with the end-of-session data.
 */
#include "features/end_session/data/end_session_response_data.h"

#include "framework/utils/logging.h"

namespace mivo {

std::string EndSessionBaseData::GetLocalizationText(std::string_view key,
                                                    const std::optional<std::string>& fallBackText) const {
  if (key.empty()) {
    Utils::SystemLogError("key is null or empty!");
    return "";
  }
  // Without any texts a missing fallback gives an empty string and no log entry, while a key
  // missing among existing texts gives the key.
  if (localizationTexts.empty()) return fallBackText.value_or("");
  if (const std::string* text = FindKeyedText(localizationTexts, _hashedLocalizationTexts, key)) return *text;
  if (fallBackText) return *fallBackText;
  Utils::SystemLogError(fmt::format("No text found for key[{}]", key));
  return std::string(key);
}

}  // namespace mivo
