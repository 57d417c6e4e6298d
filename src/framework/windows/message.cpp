/*
 * Fills in a message and closes it without an animation, so that the window is already being
 * destroyed when a button's action runs. That lets the action show another message.
 */
#include "framework/windows/message.h"

namespace mivo {

REGISTER_COMPONENT(Message, Window, title, text, buttonText, _closeButton, OnCTAButtonClick, OnCloseButtonClick);

void Message::SetMessage(std::string newTitle, std::string newText, std::string newButtonText, Callback<> onCtaClick,
                         bool showCloseButton, Callback<> onCloseClick) {
  title->SetText(std::move(newTitle));
  text->SetText(std::move(newText));
  buttonText->SetText(std::move(newButtonText));
  _onCtaClick = std::move(onCtaClick);
  _onCloseClick = std::move(onCloseClick);
  _closeButton->SetActive(showCloseButton);
}

void Message::CloseWindow() {
  Window::CloseWindow();
  CloseWindowEnd();
}

void Message::CloseThen(const Callback<>& action) {
  CloseWindow();
  // The action is a member of this window, so the object must outlive the close that was just
  // requested.
  action();
}

}  // namespace mivo
