#pragma once

#include "framework/ui/home/sliding_button.h"

namespace mivo {

/// Opens the window about playing on more than one device.
class OpenConnectDevicesButton : public SlidingButton {
  ENGINE_TYPE(OpenConnectDevicesButton);

  void OnClick() override;
};

}  // namespace mivo
