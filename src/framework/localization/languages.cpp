/*
 * Loads a language's texts from a resource file and fills the numbered places of a sentence.
 */
#include "framework/localization/languages.h"

#include "engine/core/strings.h"
#include "framework/utils/stored_data.h"

namespace mivo {

LocalizedSentence LocalizedSentence::Format(const std::vector<std::string>& values) const {
  LocalizedSentence filled = *this;
  // Doubled braces print as single ones, so i = 0 looks for "{0}". A place beyond the last value
  // stays as written.
  for (int i = 0; i < Count(values); ++i)
    filled.sentence = ReplaceAll(filled.sentence, fmt::format("{{{}}}", i), values[i]);
  return filled;
}

std::optional<LocalizationData> LocalizationData::Load(std::string_view folder, std::string_view languageKey) {
  const Shared<TextAsset> file = Resources::TryLoad<TextAsset>(fmt::format("{}/{}", folder, languageKey));
  return file ? Utils::TryLoadSerializableClassFromString<LocalizationData>(file->text) : std::nullopt;
}

}  // namespace mivo
