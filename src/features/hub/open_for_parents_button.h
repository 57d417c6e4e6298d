#pragma once

#include "framework/ui/button_base.h"

namespace mivo {

/// The grown-ups' button: behind the birth-year gate, it opens the parents' area.
class OpenForParentsButton : public ButtonBase {
  ENGINE_TYPE(OpenForParentsButton);

 protected:
  void OnClick() override;
};

}  // namespace mivo
