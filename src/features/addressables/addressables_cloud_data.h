#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The data that every feature screen shares: texts by key with the language they are in, and the addresses of
/// spoken audio by key. It comes from the server, or from the texts that the app ships.
class AddressablesCloudData {
 public:
  using LocalizedTexts = std::map<std::string, std::pair<std::string, std::string>, std::less<>>;
  using AudioUrls = std::map<std::string, std::string, std::less<>>;

  AddressablesCloudData() = default;
  /// From the members "localization_texts" and, unless `textsOnly`, "localization_audios".
  AddressablesCloudData(const Json& data, bool textsOnly);

  std::string GetLocalizedText(std::string_view key, std::string& languageCode) const {
    return GetStringValueFromDictionary(_localizationTexts, key, languageCode);
  }
  std::string GetLocalizedAudioUrl(std::string_view key) const {
    return GetStringValueFromDictionary(_localizationAudioUrls, key);
  }

  /// Empty, with a log, for an empty or unknown key.
  static std::string GetStringValueFromDictionary(const LocalizedTexts& map, std::string_view key,
                                                  std::string& languageCode);
  static std::string GetStringValueFromDictionary(const AudioUrls& map, std::string_view key);

 private:
  void FillTexts(const Json& data);
  void FillAudioUrls(const Json& data);

  /// Text key to text and the language code of the group that it came from.
  LocalizedTexts _localizationTexts;
  AudioUrls _localizationAudioUrls;
};

}  // namespace mivo
