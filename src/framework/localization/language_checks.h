#pragma once

/// For developers: these log, for each language's file, the keys that it lacks or repeats. They are true when none
/// does.
namespace mivo::LanguageChecks {

/// Against the keys of all the files.
bool ValidateCoreLanguages();
bool ValidateGameLanguages();
/// Against the keys of the English file.
bool ValidateCoreEnglish();
bool ValidateGameEnglish();

}  // namespace mivo::LanguageChecks
