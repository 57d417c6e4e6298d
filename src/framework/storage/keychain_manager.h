#pragma once

#include "framework/mivo.h"

/// Device facts that outlive a reinstall, and that the maker's other apps may see. Each cloud environment has keys of
/// its own. Nothing throws: a failure is logged and gives false, zero or the empty text.
namespace mivo::KeychainManager {

/// Empty when it is absent. The answer is remembered until the next resume.
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);

bool SetString(std::string_view key, std::string_view value);
bool SetInt(std::string_view key, int value);
bool SetFloat(std::string_view key, float value);
bool DeleteKey(std::string_view key);

void ClearCache();
/// Another app may have changed the entries meanwhile.
inline void OnGameResume() { ClearCache(); }

/// Empties the file that stands in for the keychain in the editor.
void EditorDeleteAllData();

}  // namespace mivo::KeychainManager
