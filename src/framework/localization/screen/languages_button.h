#pragma once

#include "framework/ui/button_base.h"

namespace engine {
class SpriteImage;
}

namespace mivo {

/// Shows the current country's flag, and opens the languages screen.
class LanguagesButton : public ButtonBase {
  ENGINE_TYPE(LanguagesButton);

 private:
  void OnStart() override;
  void OnClick() override;

  // Settings
  Ref<SpriteImage> _flag;
};

}  // namespace mivo
