#pragma once

#include "engine/ui/text.h"
#include "framework/windows/window.h"

namespace mivo {

/// A title, a text and one button. The back key does not dismiss it.
class Message : public Window {
  ENGINE_TYPE(Message);

 public:
  /// Either action runs after its button has closed the window.
  void SetMessage(std::string newTitle, std::string newText, std::string newButtonText, Callback<> onCtaClick,
                  bool showCloseButton, Callback<> onCloseClick);
  void OnCTAButtonClick() { CloseThen(_onCtaClick); }
  void OnCloseButtonClick() { CloseThen(_onCloseClick); }
  void CloseWindow() override;

 private:
  void CloseThen(const Callback<>& action);

  // Settings
  Ref<Text> title;
  Ref<Text> text;
  Ref<Text> buttonText;
  Ref<SceneObject> _closeButton;

  Callback<> _onCtaClick;
  Callback<> _onCloseClick;
};

}  // namespace mivo
