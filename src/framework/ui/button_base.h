#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Says what the `Button` on its object does. A subclass that overrides `OnCreate` calls this one first.
class ButtonBase : public Component {
  ENGINE_TYPE(ButtonBase);

 protected:
  void OnCreate() override;
  virtual void OnClick() = 0;
};

}  // namespace mivo
