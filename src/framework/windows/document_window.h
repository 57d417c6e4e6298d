#pragma once

#include "engine/ui/text.h"
#include "framework/windows/window.h"

namespace mivo {

/// Shows a text resource, or its translation when the current language has one beside it: "privacy_he" for "privacy".
class DocumentWindow : public Window {
  ENGINE_TYPE(DocumentWindow);

 public:
  void CloseWindow() override;

 private:
  void OnStart() override;
  bool TryShowTranslation();
  virtual std::string_view GetDocumentPath() const = 0;

  // Settings
  Ref<Text> text;
};

class PrivacyPolicy : public DocumentWindow {
  ENGINE_TYPE(PrivacyPolicy);

  std::string_view GetDocumentPath() const override { return "MivoCore/Text/privacy"; }
};

class TermsOfUse : public DocumentWindow {
  ENGINE_TYPE(TermsOfUse);

  std::string_view GetDocumentPath() const override { return "MivoCore/Text/tou"; }
};

}  // namespace mivo
