#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Writes the stored setting that templates keep under `_storedSettingKey`. Templates have stored settings of their
/// own, apart from the app's.
class AFCStoredSettingSetValue : public Component {
  ENGINE_TYPE(AFCStoredSettingSetValue);

 public:
  void SetString(std::string value);
  void SetInt(int value);
  /// From 0 when there is none yet.
  void IncrementInt();
  void DecrementInt();
  void DeleteKey();

 private:
  /// Empty, and logged, for a blank setting.
  std::string GetKey();

  // Settings
  std::string _storedSettingKey;
};

}  // namespace mivo
