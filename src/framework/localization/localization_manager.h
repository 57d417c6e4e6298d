#pragma once

#include "framework/localization/game_localization_settings.h"

namespace engine {
class Text;
}

namespace mivo {

/// Chooses the app's language and holds its texts, which are ready as soon as it exists. The first language of the
/// first country is the default, and stands in for what another lacks.
class LocalizationManager : public Component {
  ENGINE_TYPE(LocalizationManager);

 public:
  static inline Ref<LocalizationManager> instance;

  /// A key without a text stands for itself.
  LocalizedSentence GetLocalizedSentence(const std::string& key) const;
  const OrderedMap<std::string, LocalizedSentence>& GetLocalizedTextDic() const { return _localizedText; }
  /// Over the texts that are there: the framework's file, then the game's.
  void LoadLocalizedText(const SupportedLanguage& language);

  const Country& GetCurrentCountry() const { return _current.country; }
  const SupportedLanguage& GetCurrentLanguage() const { return _current.language; }
  /// Stores the choice. Texts that are already shown do not follow.
  void SetLanguage(const Country& country, const SupportedLanguage& language);

  const Country_SupportedLanguages& GetSupportedCountries() const { return _supportedCountries; }
  SupportedLanguages GetSupportedLanguages() const;
  SupportedLanguages FindLaungaugesBySystem(SystemLanguage systemLanguage) const;
  /// These give the default when the country, or the device's, does not offer that language.
  LanguageChoice FindLanguage(SystemLanguage systemLanguage) const;
  LanguageChoice GetSupportedLanguage(std::string_view countryTitle, SystemLanguage systemLanguage) const;

  /// The device's region, or "US".
  static std::string GetCountryCode();

  void InitSettings(const GameLocalizationSettings& settings);
  std::optional<LocalizationFont> GetLocalizationFont(FontType fontType) const;
  /// A text that is bold or italic keeps its style.
  void ChangeFont(Text& text, FontType fontType) const;

 private:
  void OnCreate() override;
  LanguageChoice GetProjectDefault() const;
  LanguageChoice ChooseAtStart() const;

  // Settings
  Country_SupportedLanguages _supportedCountries;
  std::vector<LocalizationFont> _localizationFonts;

  LanguageChoice _current;
  OrderedMap<std::string, LocalizedSentence> _localizedText;
};

}  // namespace mivo
