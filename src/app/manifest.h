#pragma once

#include "engine/device/device.h"

namespace app {

/// How the game presents itself to the device and to the maker's other apps.
inline engine::AppManifest TavroManifest() {
  return {.package = "com.radavovud.tavroland",
          .name = "Tavro Land",
          .signature = "radavovud",
          .receivers = {"com.radavovud.mivoapi.DataReceiver"},
          .schemes = {"tavroland"}};
}

}  // namespace app
