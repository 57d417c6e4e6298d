#pragma once

#include "framework/mivo.h"

namespace engine {
class Text;
}

namespace mivo {

/// Fits a text that the server sent in some language to the label that shows it.
namespace LocalizationUtils {

inline constexpr std::string_view THAI_FONT = "MivoCore/Fonts/NotoSansThai-SemiBold";

/// Hebrew and Arabic are put into the order in which they are drawn, and true is answered when the text changed.
/// Thai gets its own font on the label and keeps its letters.
bool TryFitTextToLanguageCode(std::string& text, std::string_view languageCode, Text& label);

}  // namespace LocalizationUtils

}  // namespace mivo
