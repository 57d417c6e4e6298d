#pragma once

#include "engine/text/font.h"
#include "framework/localization/languages.h"
#include "framework/localization/rtl_utils.h"

namespace mivo {

/// Shows a localized sentence in its object's `Text`, with the right font and direction. It reads its key once, when it
/// is created; without one it leaves the text to its owner.
class LocalizedText : public Component {
  ENGINE_TYPE(LocalizedText);

 public:
  /// These also work while the object is inactive, and the key then no longer counts.
  void ChangeText(const LocalizedSentence& sentence) { ChangeText(sentence.sentence, sentence.fontType); }
  void ChangeText(std::string_view text, FontType fontType);
  void ShowKey(const std::string& key);
  /// Shows its key again, for a label that outlives a change of language.
  void Refresh();

 private:
  void OnCreate() override;
  void UseFont(Text& label, FontType fontType);

  // Settings
  std::string _key;
  bool _ignoreRTL = false;
  RTLUtils::RTLData _rtlData;
  /// Of the font that the label has now.
  FontType _fontType = FontType::English;
  /// The label's own style, before any font added to it. Taken from the label unless given.
  std::optional<FontStyle> _defaultFontStyle;

  bool _wasChanged = false;
};

/// Marks a rich text that keeps the words it was made with, in every language.
class LocalizedTextTMPro : public Component {
  ENGINE_TYPE(LocalizedTextTMPro);

 private:
  // Settings
  std::string _key;
  bool _ignoreRTL = false;
  std::vector<std::string> _formats;
  RTLUtils::RTLData _rtlData;
  bool _changeFontToLangauge = false;
  bool _isInputField = false;
  bool _ignoreCurrentFont = false;
};

}  // namespace mivo
