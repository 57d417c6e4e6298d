/*
 * Picks a country and language at start, stores the pick and fills one map with its texts. A
 * stored choice goes first, then the device's region and language, and the first configured
 * language stands in when the lookup finds nothing. SetLanguage makes a language current, at start
 * as well as later. Each sentence carries its own font type, so a text that falls back to the
 * default language also keeps that language's font.
 */
#include "framework/localization/localization_manager.h"

#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "framework/app/manager.h"
#include "framework/localization/localization_info.h"
#include "framework/utils/logging.h"
#include "framework/utils/platform.h"

namespace mivo {

namespace {

constexpr std::string_view kCountryKey = "mivocore_country";
constexpr std::string_view kLanguageKey = "mivocore_language";

}  // namespace

REGISTER_COMPONENT(LocalizationManager, Component, _supportedCountries, _localizationFonts);

void LocalizationManager::OnCreate() {
  // An object that does not become the instance neither stores a choice nor loads texts.
  if (!BecomeTheInstance(*this, instance)) return;
  const LanguageChoice choice = ChooseAtStart();
  SetLanguage(choice.country, choice.language);
}

LanguageChoice LocalizationManager::ChooseAtStart() const {
  const std::string title = StoredSettings::GetString(kCountryKey);
  if (title.empty()) return FindLanguage(Device::Current().GetFacts().locale.GetSystemLanguage());
  // Without a stored number the lookup gets Unknown, which ends in the default unless the country
  // has a language configured as Unknown.
  const int number = StoredSettings::GetInt(kLanguageKey, static_cast<int>(SystemLanguage::Unknown));
  return GetSupportedLanguage(title, static_cast<SystemLanguage>(number));
}

LanguageChoice LocalizationManager::GetProjectDefault() const {
  if (_supportedCountries.empty()) throw MivoException("No country is configured");
  const auto& [country, languages] = *_supportedCountries.begin();
  // `at` throws when the first country has no languages, so it must be configured with at least
  // one.
  return {country, languages.at(0)};
}

// The first country that lists the device's region decides, even when it lacks the language. If
// that country offers just English, a French device gets the project default, although another
// country may offer French.
LanguageChoice LocalizationManager::FindLanguage(SystemLanguage systemLanguage) const {
  const std::string code = GetCountryCode();
  if (Utils::IsEditor()) Utils::SystemLog("countryCode " + code);
  for (const auto& [country, languages] : _supportedCountries) {
    if (Contains(country.CountryCode, code)) return GetSupportedLanguage(country.title, systemLanguage);
  }
  return GetSupportedLanguage(GetProjectDefault().country.title, systemLanguage);
}

LanguageChoice LocalizationManager::GetSupportedLanguage(std::string_view countryTitle,
                                                         SystemLanguage systemLanguage) const {
  for (const auto& [country, languages] : _supportedCountries) {
    if (country != countryTitle) continue;
    for (const SupportedLanguage& language : languages) {
      // A language that is not localized yet is passed over, so this lookup cannot make it
      // current.
      if (language.systemLanguage == systemLanguage && language.isLocalaized) return {country, language};
    }
  }
  return GetProjectDefault();
}

// A language that two countries offer appears twice.
SupportedLanguages LocalizationManager::GetSupportedLanguages() const {
  SupportedLanguages all;
  for (const auto& [country, languages] : _supportedCountries)
    all.insert(all.end(), languages.begin(), languages.end());
  return all;
}

SupportedLanguages LocalizationManager::FindLaungaugesBySystem(SystemLanguage systemLanguage) const {
  SupportedLanguages found = GetSupportedLanguages();
  std::erase_if(found, [&](const SupportedLanguage& language) { return language.systemLanguage != systemLanguage; });
  return found;
}

std::string LocalizationManager::GetCountryCode() {
  const std::string& code = Device::Current().GetFacts().locale.country;
  return code.empty() ? LocalizationInfo::kDefaultCountryCode : code;
}

void LocalizationManager::SetLanguage(const Country& country, const SupportedLanguage& language) {
  StoredSettings::SetString(kCountryKey, country.title);
  StoredSettings::SetInt(kLanguageKey, static_cast<int>(language.systemLanguage));
  StoredSettings::Save();
  _current = {country, language};
  // The default's texts must go in first, so that the chosen language replaces them key by key.
  // With a = "Yes" and b = "No" in the default and just a = "Oui" in the choice, the map ends with
  // "Oui" and "No".
  LoadLocalizedText(GetProjectDefault().language);
  LoadLocalizedText(_current.language);
}

void LocalizationManager::LoadLocalizedText(const SupportedLanguage& language) {
  for (const std::string_view folder : {LocalizationData::kCoreFolder, LocalizationData::kGameFolder}) {
    const std::optional<LocalizationData> file = LocalizationData::Load(folder, language.languageKey);
    // Either folder may lack the file. For a key in both, the later folder's text wins.
    if (!file) continue;
    for (const auto& [key, value] : file->items) _localizedText[key] = {value, language.fontType};
  }
}

LocalizedSentence LocalizationManager::GetLocalizedSentence(const std::string& key) const {
  if (const LocalizedSentence* sentence = _localizedText.Find(key)) return *sentence;
  return {key, GetProjectDefault().language.fontType};
}

void LocalizationManager::InitSettings(const GameLocalizationSettings& settings) {
  // The app's list replaces the configured fonts as a whole and is not merged with them. Without
  // one they stay.
  if (settings.localizationFontsSettings) _localizationFonts = settings.localizationFontsSettings->localizationFonts;
}

std::optional<LocalizationFont> LocalizationManager::GetLocalizationFont(FontType fontType) const {
  const auto found = std::ranges::find(_localizationFonts, fontType, &LocalizationFont::key);
  return found == _localizationFonts.end() ? std::nullopt : std::optional(*found);
}

void LocalizationManager::ChangeFont(Text& text, FontType fontType) const {
  const std::optional<LocalizationFont> font = GetLocalizationFont(fontType);
  // A font type without an entry leaves the label as it is.
  if (!font) return;
  TextStyle style = text.GetStyle();
  style.font = font->defaultFont;
  if (style.fontStyle == FontStyle::Normal) style.fontStyle = font->defaultFontStyle;
  text.SetStyle(style);
}

}  // namespace mivo
