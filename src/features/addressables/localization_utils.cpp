/*
 * Adapts a text, its label or neither, depending on the language code.
 */
#include "features/addressables/localization_utils.h"

#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "framework/localization/rtl_utils.h"

namespace mivo {

// False means only that the text was left as it was: Thai answers it even though the label's font
// has changed.
bool LocalizationUtils::TryFitTextToLanguageCode(std::string& text, std::string_view languageCode, Text& label) {
  if (Trim(text).empty()) return false;
  const bool isArabic = languageCode == "ar" || languageCode == "ara" || languageCode == "arb";
  const bool isHebrew = languageCode == "he" || languageCode == "heb";
  if (languageCode == "th") {
    TextStyle style = label.GetStyle();
    style.font = Resources::Load<Font>(THAI_FONT);
    label.SetStyle(style);
    return false;
  }
  if (!isArabic && !isHebrew) return false;
  std::string converted = RTLUtils::GetRTLText(text, {.forceRTL = true}, label);
  // A conversion that comes out blank is dropped, so the original text stays.
  if (Trim(converted).empty()) return false;
  text = std::move(converted);
  return true;
}

}  // namespace mivo
