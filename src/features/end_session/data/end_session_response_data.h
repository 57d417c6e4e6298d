#pragma once

#include "framework/localization/keyed_texts.h"
#include "framework/mivo.h"

namespace mivo {

/// What every end-of-session reply shares: its version and its texts in one language.
struct EndSessionBaseData {
  struct LocalizationText {
    std::string key;
    std::string value;

    ENGINE_RECORD(LocalizationText, key, value);
  };

  int snapshotVersion = 0;
  std::string dateModified;
  std::vector<LocalizationText> localizationTexts;
  std::string languageCode;
  std::string requestedLanguageCode;

  ENGINE_RECORD(EndSessionBaseData, snapshotVersion, dateModified, localizationTexts, languageCode,
                requestedLanguageCode);

  /// The text of the key; else the fallback, or without one the key itself.
  std::string GetLocalizationText(std::string_view key, const std::optional<std::string>& fallBackText = {}) const;

 private:
  mutable std::optional<KeyedTextsMap> _hashedLocalizationTexts;
};

/// The cards of the end of a session and how they are shown.
struct EndSessionResponseData {
  struct CardsDataItem {
    std::string type;
    std::string data;

    ENGINE_RECORD(CardsDataItem, type, data);
  };

  int id = 0;
  std::vector<CardsDataItem> cards;
  Shared<EndSessionBaseData> baseData;
  /// Milliseconds between automatic steps of the cards.
  int64_t snapshotCardsInterval = 0;
  std::string snapshotTopSectionTitleKey;
  std::string snapshotBottomSectionTitleKey;

  ENGINE_RECORD(EndSessionResponseData, id, cards, baseData, snapshotCardsInterval, snapshotTopSectionTitleKey,
                snapshotBottomSectionTitleKey);
};

}  // namespace mivo
