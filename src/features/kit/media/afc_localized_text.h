#pragma once

#include "framework/mivo.h"

namespace engine {
class Text;
}

namespace mivo {

/// Puts the feature data's text for a key into the text element of its object, fitted to the language that the text
/// was found in, and tells that language to its event (for a layout that mirrors under right-to-left scripts).
class AFCLocalizedText : public Component {
  ENGINE_TYPE(AFCLocalizedText);

 public:
  Ref<engine::Text> Text;
  std::string LanguageCode;
  /// Leaves the element's own text as it is.
  bool ShouldUseLocalText = false;

  /// Lets the localization fit the text and the element to a language, and shows the text again.
  void FitTextComponentToLanguageCode(std::string languageCode);

 protected:
  void OnCreate() override;
  virtual void GetLocalizedText();
  virtual void OnGetLocalizedText();
  virtual void SetLocalizedText();

 private:
  // Settings
  std::string _key;
  CallList _onTextSetEvent;

  std::string _localizedText;
};

/// Another font size for the localized text when the device is in one language, for a script that needs it.
class AFCTextFontSize : public Component {
  ENGINE_TYPE(AFCTextFontSize);

 public:
  bool ShouldUseLocalText = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  // Settings
  std::string _languageCode;
  int _fontSize = 0;

  Ref<AFCLocalizedText> _localizedText;
};

}  // namespace mivo
