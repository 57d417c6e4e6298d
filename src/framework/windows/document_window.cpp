#include "framework/windows/document_window.h"

#include "framework/utils/stored_data.h"

namespace mivo {

REGISTER_COMPONENT(DocumentWindow, Window, text);
REGISTER_COMPONENT(PrivacyPolicy, DocumentWindow);
REGISTER_COMPONENT(TermsOfUse, DocumentWindow);

void DocumentWindow::OnStart() {
  if (const auto document = Utils::LoadFromResources<TextAsset>(GetDocumentPath())) text->SetText(document->text);
}

void DocumentWindow::CloseWindow() {
  Window::CloseWindow();
  CloseWindowEnd();
}

}  // namespace mivo
