#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Finds the maker's other apps on the device: those that files and keychain entries are shared with.
class AndroidRadaVovudOnDeviceGetter : public Component {
  ENGINE_TYPE(AndroidRadaVovudOnDeviceGetter);

 public:
  static inline Ref<AndroidRadaVovudOnDeviceGetter> Instance;

  /// Their packages, in the device's order. The device is asked once, and again after each resume.
  const std::vector<std::string>& GetMivoAppsOnDeviceNotThis();
  static std::vector<std::string> GetMivoAppsOnDeviceNotThisInternal();

  void OnGameResume() { _mivoAppsOnDeviceNotThis.reset(); }

 private:
  void OnCreate() override;

  std::optional<std::vector<std::string>> _mivoAppsOnDeviceNotThis;
};

}  // namespace mivo
