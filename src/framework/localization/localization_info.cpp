/*
 * Works out one language and country pair for the device and keeps it until OnGameResume drops it.
 * Read picks the source by platform: stored settings in the editor, the culture string on iOS, the
 * device's locale elsewhere. An incomplete answer gives way to the system language and, at the
 * last, the default country.
 */
#include "framework/localization/localization_info.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/ios_bridges.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo::LocalizationInfo {

namespace {

/// By `SystemLanguage`. Those after Vietnamese are reported as English.
constexpr std::string_view kLanguageCodes[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl",
                                               "en", "et", "fo", "fi", "fr", "de", "el", "he", "hu", "is",
                                               "id", "it", "ja", "ko", "lv", "lt", "nb", "pl", "pt", "ro",
                                               "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};
// Java's locales can still report these old codes for Hebrew, Yiddish and Indonesian.
constexpr std::pair<std::string_view, std::string_view> kLegacyCodes[] = {{"iw", "he"}, {"ji", "yi"}, {"in", "id"}};

PerRun<std::optional<Locale>> cached;

// Takes both codes or neither: "fr" without a country becomes the system language's code with
// "US", not "fr" with "US".
Locale CompleteOrFallback(const Locale& locale) {
  if (!locale.language.empty() && !locale.country.empty()) return locale;
  return {GetLanguageCodeFromSystemLanguage(), kDefaultCountryCode};
}

Locale ReadInEditor() {
  return CompleteOrFallback({StoredSettings::GetString("Editor_MivoCore_Localization_LanguageCode"),
                             StoredSettings::GetString("Editor_MivoCore_Localization_CountryCode")});
}

Locale ParseCulture(std::string_view name) {
  std::vector<std::string> codes = Split(name, '-');
  // A name without a dash, such as "en", gets an empty second code here, which the check below
  // refuses.
  codes.resize(2);
  if (Trim(codes[0]).empty()) throw MivoException("languageCode IsNullOrWhiteSpace!");
  if (Trim(codes[1]).empty()) throw MivoException("countryCode IsNullOrWhiteSpace!");
  return {codes[0], codes[1]};
}

Locale ReadOnIOS() {
  const std::string culture = IOSMivoAPI::GetCultureInfo();
  try {
    // An empty string is no error and goes straight to the fallback; one that cannot be parsed is
    // logged first.
    if (!culture.empty()) return ParseCulture(culture);
  } catch (const MivoException& error) {
    Utils::SystemLogError(
        fmt::format("Failed to create CultureInfo from cultureInfoString[{}] Exception:{}", culture, error.what()));
  }
  return CompleteOrFallback({GetLanguageCodeFromSystemLanguage(), std::string(Trim(IOSMivoAPI::GetCountryCode()))});
}

Locale ReadOnAndroid() {
  Locale locale = CompleteOrFallback(Device::Current().GetFacts().locale);
  for (const auto& [legacy, current] : kLegacyCodes) {
    if (locale.language == legacy) locale.language = current;
  }
  return locale;
}

Locale Read() {
  if (Utils::IsEditor()) return ReadInEditor();
  return Utils::IsIOS() ? ReadOnIOS() : ReadOnAndroid();
}

}  // namespace

Locale GetLanguageCodeAndCountryCode() {
  if (!cached) cached.emplace(Read());
  return cached.value();
}

std::string GetLanguageCodeFromSystemLanguage() {
  return GetLanguageCodeFromSystemLanguage(Device::Current().GetFacts().locale.GetSystemLanguage());
}

std::string GetLanguageCodeFromSystemLanguage(SystemLanguage language) {
  const int number = static_cast<int>(language);
  // The table's 40 entries are numbered from 0, so 39 gives "vi" and 40 gives "en".
  return std::string(IsValidIndex(kLanguageCodes, number) ? kLanguageCodes[number] : "en");
}

// The next call reads the device again, as its settings can change while the app is in the
// background.
void OnGameResume() { cached.reset(); }

}  // namespace mivo::LocalizationInfo
