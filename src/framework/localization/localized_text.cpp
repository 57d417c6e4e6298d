/*
 * Puts a sentence into the label on the same object. ShowKey and Refresh look the sentence up and
 * end in ChangeText, which must set the font before the text, because SetRTLText measures lines
 * with the label's font.
 */
#include "framework/localization/localized_text.h"

#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace mivo {

REGISTER_COMPONENT(LocalizedText, Component, _key, _ignoreRTL, _rtlData, _fontType, _defaultFontStyle);
REGISTER_COMPONENT(LocalizedTextTMPro, Component, _key, _ignoreRTL, _formats, _rtlData, _changeFontToLangauge,
                   _isInputField, _ignoreCurrentFont);

void LocalizedText::OnCreate() {
  // A text given before creation has set `_wasChanged`, and the key must not overwrite it.
  if (!_key.empty() && !_wasChanged) ShowKey(_key);
}

void LocalizedText::Refresh() {
  if (!_key.empty()) ShowKey(_key);
}

void LocalizedText::ShowKey(const std::string& key) {
  ChangeText(LocalizationManager::instance->GetLocalizedSentence(key));
}

void LocalizedText::ChangeText(std::string_view text, FontType fontType) {
  _wasChanged = true;
  Text& label = *GetComponent<Text>();
  UseFont(label, fontType);
  if (!_ignoreRTL) return RTLUtils::SetRTLText(text, _rtlData, label);

  label.SetText(std::string(text));
  if (!_rtlData.align) return;
  const SystemLanguage language = LocalizationManager::instance->GetCurrentLanguage().systemLanguage;
  RTLUtils::FixAlignment(label, language != SystemLanguage::Arabic && language != SystemLanguage::Hebrew);
}

void LocalizedText::UseFont(Text& label, FontType fontType) {
  if (std::exchange(_fontType, fontType) == fontType) return;
  TextStyle style = label.GetStyle();
  if (!_defaultFontStyle) _defaultFontStyle = style.fontStyle;
  // Goes back to the label's own style first. ChangeFont adds a font's style just to a normal one,
  // so the bold of a former font would otherwise stay.
  style.fontStyle = *_defaultFontStyle;
  label.SetStyle(style);
  LocalizationManager::instance->ChangeFont(label, fontType);
}

}  // namespace mivo
