#pragma once

#include <string>
#include <string_view>

/// Small values that outlive the run: integers, floats and texts by key.
///
/// Changes reach the disk together at the end of the frame, and at pause. A key holds one kind of value; reading it
/// as another kind gives the fallback.
namespace engine::StoredSettings {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the changes now. False, and logged, when the disk refuses them.
bool Save();

}  // namespace engine::StoredSettings
