#pragma once

#include "engine/device/device_facts.h"
#include "framework/mivo.h"

namespace mivo {

/// The groups of languages that share a font.
ENGINE_ENUM(FontType, English, Hebrew, Russian, Japanese, Chinese_Simplified, Chinese_Traditional, Thai);

/// A flag on the languages screen. Its title is its identity, and is stored.
struct Country {
  std::string title;
  std::string flagAssetName;
  /// The regions whose devices start with it.
  std::vector<std::string> CountryCode;

  bool operator==(const Country& other) const { return title == other.title; }
  bool operator==(std::string_view otherTitle) const { return title == otherTitle; }

  ENGINE_RECORD(Country, title, flagAssetName, CountryCode);
};

/// A language as a country offers it.
struct SupportedLanguage {
  SystemLanguage systemLanguage = SystemLanguage::English;
  /// The picture of its name.
  std::string textAssetName;
  /// False for one that is shown but cannot be chosen yet.
  bool isLocalaized = true;
  FontType fontType = FontType::English;
  /// The name of its text files.
  std::string languageKey;
  bool isRTL = false;

  ENGINE_RECORD(SupportedLanguage, systemLanguage, textAssetName, isLocalaized, fontType, languageKey, isRTL);
};

using SupportedLanguages = std::vector<SupportedLanguage>;
using Country_SupportedLanguages = OrderedMap<Country, SupportedLanguages>;

/// What the player picks.
struct LanguageChoice {
  Country country;
  SupportedLanguage language;
};

/// A text, and the kind of font that it needs.
struct LocalizedSentence {
  std::string sentence;
  FontType fontType = FontType::English;

  /// With "{0}", "{1}" and so on filled in. Other braces stay as they are.
  LocalizedSentence Format(const std::vector<std::string>& values) const;
};

struct LocalizationItem {
  std::string key;
  std::string value;

  ENGINE_RECORD(LocalizationItem, key, value);
};

/// One language's file of texts.
struct LocalizationData {
  static constexpr std::string_view kCoreFolder = "MivoCore/Localization";
  static constexpr std::string_view kGameFolder = "Localization";

  /// None when there is no such file; a broken one is also logged.
  static std::optional<LocalizationData> Load(std::string_view folder, std::string_view languageKey);

  std::vector<LocalizationItem> items;

  ENGINE_RECORD(LocalizationData, items);
};

}  // namespace mivo
