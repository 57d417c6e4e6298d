/*
 * Reads the text files of the supported languages and compares their keys. Validate gathers the
 * files first and reports on them afterwards, because a key from the last file can be missing from
 * the first. The public functions differ just in the folder and in where the expected keys come
 * from.
 */
#include "framework/localization/language_checks.h"

#include "engine/core/strings.h"
#include "framework/localization/localization_manager.h"
#include "framework/utils/logging.h"

namespace mivo::LanguageChecks {

namespace {

constexpr std::string_view kEnglishFile = "localizedText_en";

enum class Against { AllFiles, English };

struct FileKeys {
  std::string name;
  OrderedSet<std::string> keys = {};
  std::vector<std::string> duplicates = {};
};

std::optional<FileKeys> ReadKeys(std::string_view folder, const std::string& name) {
  const std::optional<LocalizationData> data = LocalizationData::Load(folder, name);
  if (!data) {
    Utils::SystemLogError(fmt::format("File {} NOT EXIST !!!", name));
    return std::nullopt;
  }
  FileKeys file{name};
  for (const LocalizationItem& item : data->items) {
    // Add refuses a key that is already there: the keys a, b, a leave two keys and one duplicate.
    if (!file.keys.Add(item.key)) file.duplicates.push_back(item.key);
  }
  return file;
}

std::string ListOf(const std::vector<std::string>& keys) { return keys.empty() ? "" : " " + Join(keys, ", "); }

bool Report(const FileKeys& file, const OrderedSet<std::string>& expected) {
  std::vector<std::string> missing = expected.Values();
  std::erase_if(missing, [&](const std::string& key) { return file.keys.Contains(key); });
  Utils::SystemLog(fmt::format("File {} has {} entries ({} duplicates), {} missing:\n{}\n\nDUPLICATES = {}\n",
                               file.name, file.keys.size(), file.duplicates.size(), missing.size(), ListOf(missing),
                               ListOf(file.duplicates)));
  return missing.empty() && file.duplicates.empty();
}

bool Validate(std::string_view folder, Against against) {
  OrderedSet<std::string> names;
  OrderedSet<std::string> expected;
  std::vector<FileKeys> files;
  for (const SupportedLanguage& language : LocalizationManager::instance->GetSupportedLanguages()) {
    // Countries can share a language, so a file is read once per name. The name is noted before
    // the read and counts even if that fails.
    if (!language.isLocalaized || !names.Add(language.languageKey)) continue;
    const std::optional<FileKeys> file = ReadKeys(folder, language.languageKey);
    if (!file) continue;
    files.push_back(*file);
    // The other files add no expected keys, but they are already in `files` and are still
    // reported.
    if (against == Against::English && file->name != kEnglishFile) continue;
    for (const std::string& key : file->keys) expected.Add(key);
  }

  // An unreadable file is in `names` but not in `files`: 5 names and 4 files give false even when
  // the 4 are complete.
  bool isSound = files.size() == names.size();
  // `&=` does not short-circuit, so the remaining files are logged after one has failed.
  for (const FileKeys& file : files) isSound &= Report(file, expected);
  return isSound;
}

}  // namespace

bool ValidateCoreLanguages() { return Validate(LocalizationData::kCoreFolder, Against::AllFiles); }
bool ValidateGameLanguages() { return Validate(LocalizationData::kGameFolder, Against::AllFiles); }
bool ValidateCoreEnglish() { return Validate(LocalizationData::kCoreFolder, Against::English); }
bool ValidateGameEnglish() { return Validate(LocalizationData::kGameFolder, Against::English); }

}  // namespace mivo::LanguageChecks
