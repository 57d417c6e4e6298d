#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Opens the address that the feature's data gives under `_key`, in the browser, the mail app or the store. Any other
/// kind of address is refused by the device.
class AFCOpenUrlHandler : public Component {
  ENGINE_TYPE(AFCOpenUrlHandler);

 public:
  void OpenUrl();

 private:
  // Settings
  std::string _key;
};

}  // namespace mivo
