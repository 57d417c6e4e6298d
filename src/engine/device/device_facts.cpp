/*
 * Turns the locale name that a system reports into a language and country, and those into one of
 * the engine's languages. Parse normalizes the case, and GetSystemLanguage depends on that because
 * it compares codes exactly. A Locale filled in by hand therefore needs a lower case language and
 * an upper case country.
 */
#include "engine/device/device_facts.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {
namespace {

using enum SystemLanguage;

// With the older codes that some devices still report.
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian},    {"bg", Bulgarian},
    {"ca", Catalan},       {"zh", Chinese},       {"cs", Czech},         {"da", Danish},        {"nl", Dutch},
    {"en", English},       {"et", Estonian},      {"fo", Faroese},       {"fi", Finnish},       {"fr", French},
    {"de", German},        {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},
    {"is", Icelandic},     {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},       {"ja", Japanese},
    {"ko", Korean},        {"lv", Latvian},       {"lt", Lithuanian},    {"nb", Norwegian},     {"nn", Norwegian},
    {"no", Norwegian},     {"pl", Polish},        {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},
    {"sh", SerboCroatian}, {"sr", SerboCroatian}, {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sk", Slovak},
    {"sl", Slovenian},     {"es", Spanish},       {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},
    {"uk", Ukrainian},     {"vi", Vietnamese},    {"hi", Hindi}};

}  // namespace

Locale Locale::Parse(std::string_view name) {
  // Drops an encoding or modifier, so "pt_BR.UTF-8" becomes "pt_BR". Without either mark the whole
  // name is kept.
  name = name.substr(0, name.find_first_of(".@"));
  const size_t mark = name.find_first_of("_-");
  const std::string_view language = name.substr(0, mark);
  // Language codes have two or three letters. "C", "POSIX" and an empty name fail this and give an
  // empty Locale.
  if (language.size() < 2 || language.size() > 3) return {};
  // Without a separator, mark is npos and mark + 1 wraps to 0, so an unchecked substr would make
  // "EN" the country of "en".
  return {ToLower(language), mark == name.npos ? "" : ToUpper(name.substr(mark + 1))};
}

SystemLanguage Locale::GetSystemLanguage() const {
  // The two Chinese scripts are told apart by country before the table is searched, as its "zh"
  // entry knows only the general Chinese. That entry still serves "zh" with any other country or
  // none.
  if (language == "zh" && (country == "CN" || country == "SG")) return ChineseSimplified;
  if (language == "zh" && (country == "TW" || country == "HK" || country == "MO")) return ChineseTraditional;
  for (const auto& [code, systemLanguage] : kLanguages) {
    if (code == language) return systemLanguage;
  }
  return Unknown;
}

}  // namespace engine
