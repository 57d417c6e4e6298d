/*
 * Fetches a text by key, fits it to its language, writes it and then reports the language, all
 * from OnCreate. AFCTextFontSize relies on that order: its OnStart changes the Text that OnCreate
 * has found, after the fit.
 */
#include "features/kit/media/afc_localized_text.h"

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/addressables/localization_utils.h"
#include "framework/localization/localization_info.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCLocalizedText, Component, _key, _onTextSetEvent, ShouldUseLocalText,
                   FitTextComponentToLanguageCode);
REGISTER_COMPONENT(AFCTextFontSize, Component, _languageCode, _fontSize, ShouldUseLocalText);

void AFCLocalizedText::OnCreate() {
  // Text stays unset too, so a later fit does not touch the element.
  if (ShouldUseLocalText) return;
  Text = GetComponent<engine::Text>();
  GetLocalizedText();
}

void AFCLocalizedText::GetLocalizedText() {
  const Shared<AddressablesCloudData>& data = *AddressablesFeatureBase::CurrentData;
  // Cleared so that no code from an earlier call remains when there is no data.
  LanguageCode.clear();
  _localizedText = data ? data->GetLocalizedText(_key, LanguageCode) : std::string();
  if (Text) LocalizationUtils::TryFitTextToLanguageCode(_localizedText, LanguageCode, *Text);
  OnGetLocalizedText();
}

void AFCLocalizedText::OnGetLocalizedText() { SetLocalizedText(); }

void AFCLocalizedText::SetLocalizedText() {
  // An empty text leaves the element as it was, and the event does not run.
  if (_localizedText.empty()) {
    return Utils::SystemLogError(fmt::format("localizedText is null or empty! key[{}]", _key));
  }
  // Turns a written backslash and "n", two characters, into one real line break. _localizedText
  // itself keeps the written form.
  if (Text) Text->SetText(ReplaceAll(_localizedText, "\\n", "\n"));
  _onTextSetEvent(LanguageCode);
}

void AFCLocalizedText::FitTextComponentToLanguageCode(std::string languageCode) {
  LanguageCode = std::move(languageCode);
  if (Text) LocalizationUtils::TryFitTextToLanguageCode(_localizedText, LanguageCode, *Text);
  SetLocalizedText();
}

void AFCTextFontSize::OnCreate() { _localizedText = GetComponent<AFCLocalizedText>(); }

void AFCTextFontSize::OnStart() {
  if (ShouldUseLocalText || !_localizedText || !_localizedText->Text) return;
  // Compares the language from LocalizationInfo, not the LanguageCode in which the text was found.
  if (LocalizationInfo::GetLanguageCodeAndCountryCode().language == _languageCode) {
    _localizedText->Text->SetFontSize(_fontSize);
  }
}

}  // namespace mivo
