#pragma once

#include "engine/device/device_facts.h"
#include "framework/mivo.h"

/// The language and country that the device is set to, whatever the player chose in the app.
namespace mivo::LocalizationInfo {

inline constexpr const char* kDefaultCountryCode = "US";

/// Neither code is ever empty. The answer stays the same until the app resumes.
Locale GetLanguageCodeAndCountryCode();
std::string GetLanguageCodeFromSystemLanguage();
std::string GetLanguageCodeFromSystemLanguage(SystemLanguage language);
void OnGameResume();

}  // namespace mivo::LocalizationInfo
