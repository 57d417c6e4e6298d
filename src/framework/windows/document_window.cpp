/*
 * Fills a window with a text resource at the start, trying the translation for the current
 * language before the plain document. The subclasses supply only the path. With neither resource
 * present, the text stays as the template has it.
 */
#include "framework/windows/document_window.h"

#include "framework/localization/localization_info.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/rtl_utils.h"
#include "framework/utils/stored_data.h"

namespace mivo {

REGISTER_COMPONENT(DocumentWindow, Window, text);
REGISTER_COMPONENT(PrivacyPolicy, DocumentWindow);
REGISTER_COMPONENT(TermsOfUse, DocumentWindow);

void DocumentWindow::OnStart() {
  if (TryShowTranslation()) return;
  if (const auto document = Utils::LoadFromResources<TextAsset>(GetDocumentPath())) text->SetText(document->text);
}

bool DocumentWindow::TryShowTranslation() {
  const SupportedLanguage& language = LocalizationManager::instance->GetCurrentLanguage();
  const std::string code = LocalizationInfo::GetLanguageCodeFromSystemLanguage(language.systemLanguage);
  // For "MivoCore/Text/tou" and the code "he" this looks for "MivoCore/Text/tou_he".
  const auto translation = Resources::TryLoad<TextAsset>(fmt::format("{}_{}", GetDocumentPath(), code));
  if (!translation) return false;

  // Changed only once a translation is found, so that the plain document keeps the template's
  // font.
  LocalizationManager::instance->ChangeFont(*text, language.fontType);
  // Forced, as the letters of an opening tag would otherwise decide the direction.
  RTLUtils::SetRTLText(translation->text, {.align = true, .forceRTL = language.isRTL}, *text);
  return true;
}

void DocumentWindow::CloseWindow() {
  Window::CloseWindow();
  CloseWindowEnd();
}

}  // namespace mivo
