#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Asks, in the system's own dialog, whether to leave the app.
class AndroidDialog : public Component {
  ENGINE_TYPE(AndroidDialog);

 public:
  void ShowDialog();
};

}  // namespace mivo
